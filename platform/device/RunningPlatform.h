#pragma once

// Which platform the app runs on. This build runs on the desktop; the setting RODAVIA_PLATFORM
// set to "android" makes it report Android, so the steps that act only there can be run and
// tested here.
namespace RunningPlatform {
bool isAndroid();
} // namespace RunningPlatform
