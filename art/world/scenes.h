#pragma once
// The scene painters, each filling the whole 1080 x 1920 reference screen.
#include <cairo.h>

#include <cstdint>

namespace art {

// Wardrobe backgrounds, in their order on the wardrobe's background page.
void Bedroom(cairo_t* cr);
void Beach(cairo_t* cr);
void Garden(cairo_t* cr);
void CityStreet(cairo_t* cr);
void Stage(cairo_t* cr);
void Park(cairo_t* cr);
void Cafe(cairo_t* cr);
void SnowyVillage(cairo_t* cr);
void Classroom(cairo_t* cr);
void NightSky(cairo_t* cr);
void Ballroom(cairo_t* cr);
void CandyLand(cairo_t* cr);

// The game's own rooms.
void MenuBackdrop(cairo_t* cr);
// Each makeover level has its own salon: the same room in its own wall and counter colours.
struct SalonLook {
  uint32_t wall, counter;
};
void Salon(cairo_t* cr, const SalonLook& look);
void Studio(cairo_t* cr);

}  // namespace art
