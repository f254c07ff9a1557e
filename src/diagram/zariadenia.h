// Where the graphics layer shows its picture and where its pauses and keys come from. The
// program uses the window system and the terminal; tests put in their own devices, which skip
// the pauses, record them and answer the keys at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace obluk {

class Zariadenia {
   public:
    virtual ~Zariadenia() = default;

    // Opens a window for a picture of sirka x vyska pixels. Returns 0, or one of the failure
    // codes of grafika.h with a sentence for the user in *veta.
    virtual int otvor_okno(int sirka, int vyska, std::string* veta) = 0;

    // Shows the picture: sirka x vyska pixels 0xAARRGGBB, riadok pixels from one row to the
    // next. The memory stays valid and unchanged until the next call or zatvor_okno(), so a
    // window can draw it again whenever it is uncovered.
    virtual void ukaz(const std::uint32_t* pixely, int sirka, int vyska, int riadok) = 0;

    virtual void zatvor_okno() = 0;

    // A pause of ms milliseconds; while a window is open it keeps answering the window system.
    virtual void cakaj(unsigned ms) = 0;

    // One key pressed in the open window; closing the window counts as a key.
    virtual int kluc_okna() = 0;

    // One key read straight from the terminal, without echo and outside the buffered standard
    // input; -1 at once when the program has no terminal.
    virtual int kluc_terminalu() = 0;
};

// The window system and the terminal of this machine, for one picture: its window closes when
// it goes.
std::unique_ptr<Zariadenia> systemove_zariadenia();

}  // namespace obluk
