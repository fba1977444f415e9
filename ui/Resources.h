#pragma once
// Registers the embedded pictures; the forms live in a static library whose
// resource initialiser the linker would otherwise leave out.
void init_korvane_resources();
