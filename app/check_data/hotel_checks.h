#pragma once
// The hotel checks, callable on their own (tests run them on a broken object file).
#include <string>

class CheckReport;
struct HotelLayout;

// Points, pictures, capacities and missing sections of one built hotel.
void checkHotelLayout(CheckReport& report, const HotelLayout& layout, const std::string& label);
// The walks of others than the heroine between the places they go to: none may put its
// feet on a piece of furniture's picture.
void checkHotelWalks(CheckReport& report, const HotelLayout& layout, const std::string& label);
// One episode: its object file's sections, and the hotel built new and fully upgraded.
void checkHotelEpisode(CheckReport& report, int episode);
