/*
 * Makes the test clips by running ffmpeg, and dvdauthor for the DVD, as child processes that write
 * into one scratch folder, each clip on its first request. Every maker builds an argument list
 * from a lavfi test picture, an optional sine tone and the frame-number filter, and hands it to
 * made(). made() returns the output path on success and an empty string on any failure. The public
 * getters keep each result in a function-local static or a map, so a clip, or the failure to make
 * it, is met once per program and later calls give the same answer.
 */
#include "support/TestMedia.h"

#include "support/ScratchFolder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <map>

namespace testsupport {

namespace {

constexpr int kWebmFrames = 250;
constexpr int kDvdFrames = 120;
constexpr int kLongClipFrames = 2098; // 70 s at 30000/1001
// The variable-rate clip: 60 frames at 30 fps, 30 at 15 fps, 120 at 60 fps.
constexpr int kVariableFrames = 210;
// Maps frame N to seconds, and dividing by TB turns those into ticks. Each piece starts where the
// last one ends: N = 60 gives 2 s, and N = 90 gives 2 + 30/15 = 4 s, where the 60 fps stretch
// begins.
const char* const kVariableTimes = "if(lt(N,60),N/30,if(lt(N,90),2+(N-60)/15,4+(N-90)/60))/TB";
// The .avi: 270 frames shown of 300, as a capture that dropped 5 in every 50 leaves them:
// empty slots in the stream.
constexpr int kAviFrames = 270;
// Keeps a frame unless its number modulo 50 lies in 20 to 24, so frames 20-24, 70-74 and so on go.
// The trailing comma joins it to the numbering filters that follow it in makeAvi.
const char* const kAviDropped = "select='not(between(mod(n\\,50)\\,20\\,24))',";
// The edited clip: a 12-second H.264 source with one keyframe, cut without re-encoding at
// 2.02 s, 15 ms before a frame starts: its edit list hides the 61 frames before the cut, and
// the first frame shown starts 15 ms into the clip.
constexpr int kEditSourceFrames = 360;
// Handed to frameNumberFilter, so the first frame left after the cut carries 0 and the hidden ones
// carry 963 to 1023.
constexpr int kEditHiddenFrames = 61;
const char* const kEditCut = "2.02";
// The transport stream's presentation times reach 2^33 ticks of 90 kHz 3.7 s after its
// first video frame (the muxer starts its clock 1.4 s after the offset asked).
const char* const kWrappingOffset = "95438.6177";

// Made on the first call and destroyed with the program's statics, taking every clip with it.
ScratchFolder& folder() {
    static ScratchFolder media;
    return media;
}

// True only when the program ran to a normal exit with code 0 within 120 s; a program that cannot
// start, hangs, crashes or fails gives false. An empty environment leaves the child with the
// test's own.
bool run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {}) {
    QProcess process;
    if (!environment.isEmpty()) {
        process.setProcessEnvironment(environment);
    }
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The picture's number is its frame number less `hidden` (the frames an edit list will
// hide); the strip counts modulo 1024, so hidden frames carry numbers near 1024.
QString frameNumberFilter(int hidden = 0) {
    // The black band over the top 24 rows comes first, so an unset bit reads as black whatever the
    // test picture had there.
    QString filter = "drawbox=x=0:y=0:w=iw:h=24:color=black:t=fill";
    // Bit k's block is lit when floor((n + 1024 - hidden) / 2^k) is odd, which is bit k of n -
    // hidden taken modulo 1024. With hidden = 61, frame 0 reads 963 and frame 61 reads 0.
    for (int bit = 0; bit < 10; ++bit) {
        filter += QString(",drawbox=x=%1:y=0:w=32:h=16:color=white:t=fill:enable='mod(floor((n+%2)/%3),2)'")
                      .arg(32 * bit)
                      .arg(1024 - hidden)
                      .arg(1 << bit);
    }
    // The digits show n - hidden itself, so with hidden = 61 the first frames read -61 to -1 in
    // digits while the strip reads 963 to 1023.
    return filter + QString(",drawtext=text='%{eif\\:n-%1\\:d}':x=90:y=90:fontsize=64:fontcolor=white:box=1:"
                            "boxcolor=black")
                        .arg(hidden);
}

QStringList videoSource(const char* rate) {
    return {"-f", "lavfi", "-i", QString("testsrc=size=320x240:rate=%1").arg(rate)};
}

QStringList toneSource(double seconds) {
    return {"-f", "lavfi", "-i", QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds)};
}

// -y lets ffmpeg write over an existing file without asking, and -v error keeps it quiet unless
// something fails.
std::string made(const std::string& path, const QStringList& arguments) {
    return run("ffmpeg",
               QStringList{"-v", "error", "-y"} + arguments + QStringList{QString::fromStdString(path)})
               ? path
               : std::string();
}

// The tone lasts as long as the video: 300 frames give 300 * 1001 / 30000 = 10.01 s. A keyframe
// comes every 30 frames.
std::string makeH264(const std::string& name, int frames) {
    return made(folder().file(name),
                videoSource("30000/1001") + toneSource(frames * 1001 / 30000.0) +
                    QStringList{"-frames:v", QString::number(frames), "-vf", frameNumberFilter(), "-c:v",
                                "libx264", "-g", "30", "-pix_fmt", "yuv420p", "-crf", "18", "-c:a", "aac"});
}

std::string makeClip() {
    return makeH264("clip.mp4", TestClip::kFrames);
}

// setpts shifts every frame by 0.014 s, so the first frame starts there rather than at 0. The 250
// frames at 25 fps last 10 s, under the 10.1 s tone.
std::string makeWebm() {
    return made(folder().file("clip.webm"),
                videoSource("25") + toneSource(10.1) +
                    QStringList{"-frames:v", QString::number(kWebmFrames), "-vf",
                                frameNumberFilter() + ",setpts=PTS-STARTPTS+0.014/TB", "-c:v", "libvpx-vp9",
                                "-deadline", "realtime", "-cpu-used", "8", "-b:v", "400k", "-g", "50", "-c:a",
                                "libopus"});
}

// The 1/600 time base gives each rate a whole number of ticks per frame: 20 at 30 fps, 40 at 15
// and 10 at 60. Passthrough, with matching encoder and track time bases, keeps those times rather
// than evening them out. This clip has no audio.
std::string makeVariableRate() {
    return made(folder().file("variable.mp4"),
                videoSource("30") +
                    QStringList{"-frames:v", QString::number(kVariableFrames), "-vf",
                                frameNumberFilter() + QString(",settb=1/600,setpts='%1'").arg(kVariableTimes),
                                "-fps_mode", "passthrough", "-enc_time_base", "1/600",
                                "-video_track_timescale", "600", "-c:v", "libx264", "-g", "30", "-pix_fmt",
                                "yuv420p", "-crf", "18"});
}

// Written with -f vob as an MPEG program stream, with up to two B-frames and a keyframe every 60
// frames.
std::string makeProgramStream() {
    return made(folder().file("program.mpg"),
                videoSource("30000/1001") + toneSource(10.01) +
                    QStringList{"-frames:v", QString::number(TestClip::kFrames), "-vf", frameNumberFilter(),
                                "-c:v", "mpeg2video", "-g", "60", "-bf", "2", "-q:v", "3", "-c:a", "mp2",
                                "-f", "vob"});
}

// The select comes first in the filter chain, ahead of the numbering. Passthrough keeps the gaps
// it leaves rather than filling them with repeated frames. This clip has no audio.
std::string makeAvi() {
    return made(folder().file("bframes.avi"),
                QStringList{"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-frames:v",
                            QString::number(kAviFrames), "-vf", kAviDropped + frameNumberFilter(),
                            "-fps_mode", "passthrough", "-c:v", "mpeg4", "-bf", "2", "-q:v", "3"});
}

// Made in two runs. The first is the uncut source with -g 600, longer than its 360 frames, so it
// holds one keyframe; the second is a stream copy starting at kEditCut. When the first run fails,
// the second is not tried and the empty path is passed on.
std::string makeEdited() {
    const std::string source =
        made(folder().file("uncut.mp4"),
             videoSource("30000/1001") + QStringList{"-frames:v", QString::number(kEditSourceFrames), "-vf",
                                                     frameNumberFilter(kEditHiddenFrames), "-c:v", "libx264",
                                                     "-g", "600", "-pix_fmt", "yuv420p", "-crf", "18"});
    return source.empty() ? source
                          : made(folder().file("edited.mp4"),
                                 {"-ss", kEditCut, "-i", QString::fromStdString(source), "-c", "copy"});
}

// The same 300-frame H.264 picture with MP2 sound in a transport stream, its times moved by
// kWrappingOffset so that they pass the 33-bit limit during playback.
std::string makeWrappingStream() {
    return made(folder().file("wrapping.ts"),
                videoSource("30000/1001") + toneSource(10.01) +
                    QStringList{"-frames:v", QString::number(TestClip::kFrames), "-vf", frameNumberFilter(),
                                "-c:v", "libx264", "-g", "30", "-pix_fmt", "yuv420p", "-crf", "18", "-c:a",
                                "mp2", "-output_ts_offset", kWrappingOffset});
}

// Makes an NTSC DVD program stream, then has dvdauthor add it as a title and write the table of
// contents into the dvd folder. VIDEO_FORMAT is set for dvdauthor, and each step runs only when
// the one before succeeded.
std::string makeDvd() {
    const std::string program = folder().file("dvd.mpg");
    const std::string dvd = folder().file("dvd");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VIDEO_FORMAT", "NTSC");
    // The sine has no duration, so -shortest ends the file with the 120th video frame. The picture
    // is scaled to 720x480 and marked 4:3.
    const bool madeProgram =
        !made(program,
              videoSource("30000/1001") +
                  QStringList{"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-frames:v",
                              QString::number(kDvdFrames), "-vf", frameNumberFilter() + ",scale=720:480",
                              "-aspect", "4:3", "-target", "ntsc-dvd", "-shortest"})
             .empty();
    const bool authored =
        madeProgram &&
        run("dvdauthor", {"-o", QString::fromStdString(dvd), "-t", QString::fromStdString(program)},
            environment) &&
        run("dvdauthor", {"-o", QString::fromStdString(dvd), "-T"}, environment);
    return authored ? dvd : std::string();
}

} // namespace

// A static, so the clip is made once per program even when generatedMedium(0) asks for it too.
const std::string& generatedClip() {
    static const std::string path = makeClip();
    return path;
}

const std::string& generatedDvd() {
    static const std::string path = makeDvd();
    return path;
}

// The map keeps each kind once tried, failures with their empty path included, so a maker that
// failed is not run again. An unknown number returns nullopt without adding an entry, and the
// result is a copy of the stored entry.
std::optional<GeneratedMedia> generatedMedium(std::size_t which) {
    static std::map<std::size_t, GeneratedMedia> made;
    if (!made.count(which)) {
        switch (which) {
        case 0:
            made[which] = {"H.264 .mp4", generatedClip(), false, TestClip::kFrames};
            break;
        case 1:
            made[which] = {"VP9 .webm", makeWebm(), false, kWebmFrames};
            break;
        case 2:
            made[which] = {"variable-rate .mp4", makeVariableRate(), false, kVariableFrames};
            break;
        case 3:
            made[which] = {"MPEG-2 .mpg", makeProgramStream(), false, TestClip::kFrames};
            break;
        case 4:
            made[which] = {"DVD", generatedDvd(), true, kDvdFrames};
            break;
        case 5:
            made[which] = {"MPEG-4 B .avi", makeAvi(), false, kAviFrames};
            break;
        case 6:
            // Frames shown: 360 - 61 = 299, the count left once the edit list hides the first
            // ones.
            made[which] = {"edit-list .mp4", makeEdited(), false, kEditSourceFrames - kEditHiddenFrames};
            break;
        case 7:
            made[which] = {"pts-wrap .ts", makeWrappingStream(), false, TestClip::kFrames};
            break;
        default:
            return std::nullopt;
        }
    }
    // An empty path means the maker failed, on this call or an earlier one.
    if (made[which].path.empty()) {
        return std::nullopt;
    }
    return made[which];
}

// Made once; a failure stays in the empty static path and is not retried.
std::optional<GeneratedMedia> generatedLongClip() {
    static const std::string path = makeH264("long.mp4", kLongClipFrames);
    if (path.empty()) {
        return std::nullopt;
    }
    return GeneratedMedia{"H.264 .mp4, 70 s", path, false, kLongClipFrames};
}

// Asks for every kind in number order, so the first call makes all eight clips; those that could
// not be made are left out.
std::vector<GeneratedMedia> generatedMedia() {
    std::vector<GeneratedMedia> all;
    for (std::size_t which = 0; which < kGeneratedKinds; ++which) {
        if (const auto clip = generatedMedium(which)) {
            all.push_back(*clip);
        }
    }
    return all;
}

} // namespace testsupport
