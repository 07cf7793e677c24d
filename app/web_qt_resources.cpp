// SPDX-License-Identifier: GPL-3.0-or-later
// The page is linked without the common style's icons (cmake/WebAssembly.cmake):
// 370 kB of pictures its windows never show. QApplication still registers them
// as it starts; this registration stands in for theirs and has nothing to add.
// Should Qt's icons come back into the link, the linker reports this function
// twice.
int qInitResources_qstyle()
{
    return 1;
}
