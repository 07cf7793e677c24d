// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_settings_launcher.h"

#include <QtGlobal>
#if QT_CONFIG(process)
#include <QProcess>
#endif
#include <QStandardPaths>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kubalia {

// Settled when compiling, not when running. Whatever is neither Windows nor macOS counts as
// FreeDesktop.
Platform currentPlatform()
{
#if defined(Q_OS_WIN)
    return Platform::Windows;
#elif defined(Q_OS_MACOS)
    return Platform::MacOS;
#else
    return Platform::FreeDesktop;
#endif
}

bool launchDisplaySettings()
{
#if !QT_CONFIG(process)
    // In a browser page no program of the computer can be started: the
    // window says so instead.
    return false;
#else
    // Kept in a named variable because the view passed below points into its bytes. When the
    // variable is unset the list is empty, and the known programs are tried in their fixed order.
    const QByteArray desktops = qgetenv("XDG_CURRENT_DESKTOP");
    const auto command = displaySettingsCommand(
        currentPlatform(), std::string_view(desktops.constData(), static_cast<std::size_t>(desktops.size())),
        [](std::string_view program) {
            // The size is passed along because a string_view need not end in a null character. An
            // empty path means the program was not found.
            return !QStandardPaths::findExecutable(QString::fromUtf8(program.data(), qsizetype(program.size())))
                        .isEmpty();
        });
    if (!command)
        return false;

    QStringList arguments;
    for (const std::string& argument : command->arguments)
        arguments << QString::fromStdString(argument);
    QProcess process;
    process.setProgram(QString::fromStdString(command->program));
    process.setArguments(arguments);
#ifdef Q_OS_WIN
    if (command->minimised) {
        process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
            // Windows ignores wShowWindow unless this flag is set.
            args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
            args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
        });
    }
#endif
    // Detached, the program outlives the local QProcess, which is destroyed on return.
    return process.startDetached();
#endif
}

} // namespace kubalia
