/*
 * Runs a handler and turns anything it throws into words shown in one message box, so no failure
 * escapes the handler.
 */
#include "platform/HandlerGuard.h"

#include "textfile/RunError.h"
#include "textfile/UnwrittenFile.h"

#include <exception>
#include <new>

namespace platform {

std::string failureWords(std::exception_ptr failure, bool numbered) {
    try {
        // The first matching catch decides: bad_alloc comes before std::exception, so it reads
        // "Out of memory" rather than its what() text.
        std::rethrow_exception(failure);
    } catch (const textfile::RunError& e) {
        return textfile::withUnwrittenFile(
            numbered ? "Error " + std::to_string(e.number()) + ": " + e.description() : e.description(), &e);
    } catch (const std::bad_alloc&) {
        return "Out of memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

void guardHandler(Dialogs& dialogs, const FailureBox& box, const std::function<void()>& handler) {
    std::exception_ptr failure;
    try {
        handler();
        return;
    } catch (...) {
        failure = std::current_exception();
    }
    // The box is shown after the catch block has ended, with only the saved exception_ptr kept.
    dialogs.messageBox(box.lead + failureWords(failure, box.numbered), box.title, Buttons::OK, box.icon);
}

} // namespace platform
