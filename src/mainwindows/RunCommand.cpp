/*
 * Runs one window command and catches only MissingControl, showing its what() text as the
 * control's name in a critical notice. Any other exception passes on to the caller.
 */
#include "RunCommand.h"

#include "common/ProgramTitle.h"
#include "forms/AppContext.h"
#include "platform/MessageBoxes.h"

using namespace Qt::StringLiterals;

namespace kl {

void runCommand(Form& window, const std::function<void()>& command) {
    try {
        command();
    } catch (const MissingControl& missing) {
        window.context().platform().messageBoxes.show(
            platform::notice(u"この操作を完了できませんでした。　　\r\n（コントロール "_s +
                                 QString::fromUtf8(missing.what()) + u" がありません）"_s,
                             platform::MsgIcon::Critical),
            &window);
    }
}

} // namespace kl
