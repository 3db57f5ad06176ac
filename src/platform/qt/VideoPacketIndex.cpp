#include "platform/qt/VideoPacketIndex.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace platform::qt {

namespace {

struct InputCloser {
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct DecoderFreer {
    void operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// A stream whose packets do not all carry a time (MPEG-2 program streams leave some
// out) is indexed on its nominal rate when every time it does carry lies on that grid.
std::optional<std::vector<double>> constantRateGrid(const std::vector<double>& times, std::size_t packets,
                                                    AVRational rate) {
    if (times.empty() || rate.num <= 0 || rate.den <= 0) {
        return std::nullopt;
    }
    const double fps = av_q2d(rate);
    const double first = times.front();
    for (double time : times) {
        const double slot = (time - first) * fps;
        if (std::abs(slot - std::round(slot)) * 1000 > fps) { // more than 1 ms off the grid
            return std::nullopt;
        }
    }
    std::vector<double> grid(packets);
    for (std::size_t frame = 0; frame < packets; ++frame) {
        grid[frame] = first + double(frame) / fps;
    }
    return grid;
}

// The pictures a decoder shows, in the order shown: each packet goes in with its number in
// decoding order as its time, and each picture comes out with the number of the packet it
// was coded in and the decoding time of the packet whose arrival let it out (none for
// those the end lets out). Only the order and those times are wanted, so the pictures are
// decoded as roughly as the decoder allows.
struct ShownPicture {
    int64_t packet = 0;
    int64_t releasedAt = AV_NOPTS_VALUE;
};

class ShownOrder {
public:
    static std::unique_ptr<ShownOrder> open(const AVCodecParameters& parameters) {
        const AVCodec* codec = avcodec_find_decoder(parameters.codec_id);
        if (!codec) {
            return nullptr;
        }
        std::unique_ptr<AVCodecContext, DecoderFreer> decoder(avcodec_alloc_context3(codec));
        if (!decoder || avcodec_parameters_to_context(decoder.get(), &parameters) < 0) {
            return nullptr;
        }
        decoder->thread_count = 1;
        decoder->lowres = codec->max_lowres;
        decoder->skip_idct = AVDISCARD_ALL;
        decoder->skip_loop_filter = AVDISCARD_ALL;
        decoder->flags2 |= AV_CODEC_FLAG2_FAST;
        if (avcodec_open2(decoder.get(), codec, nullptr) < 0) {
            return nullptr;
        }
        auto order = std::unique_ptr<ShownOrder>(new ShownOrder);
        order->decoder_ = std::move(decoder);
        order->frame_.reset(av_frame_alloc());
        return order->frame_ ? std::move(order) : nullptr;
    }

    // A packet the decoder refuses (damaged) shows nothing, as it would in the player.
    void send(AVPacket& packet, int64_t number) {
        const int64_t arrival = packet.dts;
        packet.pts = number;
        if (avcodec_send_packet(decoder_.get(), &packet) >= 0) {
            receive(arrival);
        }
    }

    const std::vector<ShownPicture>& finish() {
        if (avcodec_send_packet(decoder_.get(), nullptr) >= 0) {
            receive(AV_NOPTS_VALUE);
        }
        return shown_;
    }

private:
    ShownOrder() = default;

    void receive(int64_t arrival) {
        while (avcodec_receive_frame(decoder_.get(), frame_.get()) >= 0) {
            shown_.push_back({frame_->pts, arrival});
            av_frame_unref(frame_.get());
        }
    }

    std::unique_ptr<AVCodecContext, DecoderFreer> decoder_;
    std::unique_ptr<AVFrame, FrameFreer> frame_;
    std::vector<ShownPicture> shown_;
};

// A packet as the index keeps it when the decoder is to order the frames.
struct DecodedPacket {
    bool keyframe = false;
    int64_t dts = AV_NOPTS_VALUE;
};

// The frames of a stream that stores no presentation times, as AVI keeps them: each
// packet's time is its slot in decoding order. A picture is shown at the slot of the
// packet that let it out of the decoder, less the decoder's delay, so that the first is
// shown at the first packet's slot: the slots a container leaves empty (frames a capture
// dropped) stay empty on screen. Each keyframe shown is decoded from its own slot.
std::optional<VideoPacketTimes> decodedOrderTimes(const std::vector<ShownPicture>& shown,
                                                  const std::vector<DecodedPacket>& packets, AVRational rate,
                                                  double timeBase) {
    if (shown.empty() || packets.empty() || packets.front().dts == AV_NOPTS_VALUE || rate.num <= 0 ||
        rate.den <= 0) {
        return std::nullopt;
    }
    const double slot = 1 / av_q2d(rate);
    const double first = double(packets.front().dts) * timeBase;
    const int64_t firstArrival = shown.front().releasedAt;
    VideoPacketTimes found;
    for (const ShownPicture& picture : shown) {
        double time = first;
        if (picture.releasedAt != AV_NOPTS_VALUE && firstArrival != AV_NOPTS_VALUE) {
            time += double(picture.releasedAt - firstArrival) * timeBase;
        }
        // Pictures let out together (by one packet, or by the end) follow one slot apart.
        if (!found.times.empty()) {
            time = std::max(time, found.times.back() + slot);
        }
        found.times.push_back(time);
        if (picture.packet < 0 || std::size_t(picture.packet) >= packets.size()) {
            continue;
        }
        const DecodedPacket& packet = packets[std::size_t(picture.packet)];
        if (packet.keyframe && packet.dts != AV_NOPTS_VALUE) {
            found.keyframes.push_back({time, double(packet.dts) * timeBase});
        }
    }
    return found;
}

} // namespace

std::optional<VideoPacketTimes> readVideoPacketTimes(const std::string& url,
                                                     const std::atomic<bool>& cancelled) {
    AVFormatContext* opened = nullptr;
    // The player's demuxer reads MP4 and QuickTime edit lists as a shift of every time, the
    // frames an edit list hides before the start, not as packets marked discarded whose
    // times are moved to start on the first frame kept: the index has to see the times
    // the player shows, which differ by the part of a frame where the edit begins.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "advanced_editlist", "0", 0);
    const int openedStatus = avformat_open_input(&opened, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (openedStatus < 0) {
        return std::nullopt;
    }
    std::unique_ptr<AVFormatContext, InputCloser> input(opened);
    if (avformat_find_stream_info(input.get(), nullptr) < 0) {
        return std::nullopt;
    }
    const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0) {
        return std::nullopt;
    }
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        input->streams[i]->discard = int(i) == video ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    const AVStream* stream = input->streams[video];
    const double timeBase = av_q2d(stream->time_base);
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    VideoPacketTimes found;
    std::size_t packets = 0;
    // Set at the first packet: whether the decoder has to tell the order.
    std::unique_ptr<ShownOrder> order;
    std::vector<DecodedPacket> decoded;
    bool first = true;
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (cancelled) {
            return std::nullopt;
        }
        if (packet->stream_index == video) {
            if (first && packet->pts == AV_NOPTS_VALUE) {
                order = ShownOrder::open(*stream->codecpar);
                if (!order) {
                    return std::nullopt;
                }
            }
            first = false;
            const bool keyframe = packet->flags & AV_PKT_FLAG_KEY;
            if (order) {
                decoded.push_back({keyframe, packet->dts});
                // The decoder leaves out the pictures of discarded packets itself.
                order->send(*packet, int64_t(decoded.size() - 1));
            } else if (packet->pts != AV_NOPTS_VALUE) {
                const double time = double(packet->pts) * timeBase;
                // A keyframe an edit list hides is still where decoding the frames after it starts.
                if (keyframe) {
                    const double decodeTime =
                        packet->dts == AV_NOPTS_VALUE ? time : double(packet->dts) * timeBase;
                    found.keyframes.push_back({time, decodeTime});
                }
                if (!(packet->flags & AV_PKT_FLAG_DISCARD)) {
                    ++packets;
                    found.times.push_back(time);
                }
            } else if (!(packet->flags & AV_PKT_FLAG_DISCARD)) {
                ++packets;
            }
        }
        av_packet_unref(packet.get());
    }
    if (order) {
        return decodedOrderTimes(order->finish(), decoded, stream->r_frame_rate, timeBase);
    }
    std::sort(found.times.begin(), found.times.end());
    found.times.erase(std::unique(found.times.begin(), found.times.end()), found.times.end());
    std::sort(found.keyframes.begin(), found.keyframes.end(),
              [](const auto& a, const auto& b) { return a.time < b.time; });
    if (found.times.size() < packets) {
        auto grid = constantRateGrid(found.times, packets, stream->r_frame_rate);
        if (!grid) {
            return std::nullopt;
        }
        found.times = std::move(*grid);
    }
    if (found.times.empty()) {
        return std::nullopt;
    }
    return found;
}

} // namespace platform::qt
