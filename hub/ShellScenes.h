#pragma once
// The shell's scenes: the start-up loading screen and the hub "Menu", plus small scenes that open
// one shell screen each for screenshots ("Menu/Settings", "Menu/Rate", "Menu/Toast",
// "Menu/FreeCoins").
namespace ShellScenes {

void Register();
void BuildLoadingScene();
void BuildMenuScene();

}  // namespace ShellScenes
