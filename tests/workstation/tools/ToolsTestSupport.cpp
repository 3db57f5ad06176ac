/*
 * Helpers that drive tool windows from outside in tests: menu items by name, a file drop, failing
 * reads of an open file, and a scoped cap on file size.
 */
#include "ToolsTestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QWidget>

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace toolstest {

Workstation::Workstation() {
    tools.wireInto(links);
}

void Workstation::choose(const char* item) {
    main.findChild<QAction*>(QString::fromLatin1(item))->trigger();
}

void dropFiles(QWidget& target, const QMimeData& data) {
    const QPoint at(5, 5);
    // Enter goes first so the target can accept the drag, as the window system orders them.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
}

bool failReadsOf(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file = fs::canonical(path);
    // Each entry links to what that descriptor has open; only the first one naming the file is
    // replaced.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        if (fs::read_symlink(entry.path(), unreadable) != file) {
            continue;
        }
        const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // dup2 closes the file on that descriptor number and puts the folder there.
        const bool replaced = folder >= 0 && ::dup2(folder, std::stoi(entry.path().filename().string())) >= 0;
        ::close(folder);
        return replaced;
    }
    return false;
}

FileSizeLimit::FileSizeLimit(long bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    oldSoft_ = limit.rlim_cur;
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // the write then fails instead of ending the process
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Restores only the soft limit saved by the constructor, then the earlier SIGXFSZ handler.
FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(oldSoft_);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler_);
}

} // namespace toolstest
