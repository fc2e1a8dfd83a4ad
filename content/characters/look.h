#pragma once
// What a character looks like: build, colours, clothes and accessories. One Look per
// prototype; the rig draws every pose of every animation from it.
#include <cstdint>
#include <string>
#include <vector>

namespace content::chars {

struct Rgb {
    double r = 0, g = 0, b = 0;
};
// 0xRRGGBB to Rgb.
constexpr Rgb hex(uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

enum class Hair {
    Bald,
    Short,
    Slick,
    Pompadour,
    Ponytail,
    Bun,
    Bob,
    Long,
    Updo,
    Curly,
    Afro,
    Braids
};
enum class Hat { None, DoormanCap, Bandana, Bowler, Beret, MaidFrill, BackCap };
enum class Beard { None, Moustache, Full, Goatee };
enum class Top { Blazer, Coat, Leather, Shirt, Suit, Dress, Gown, Hoodie, Striped, Cardigan };
enum class Bottom { Trousers, Jeans, Skirt, LongSkirt, Gown, Capri };
enum class Shoe { Flat, Heel, Boot, Sneaker, Oxford };

struct Look {
    std::string name;
    bool male = false;
    double height = 176; // world units, floor to crown (about 155 px on screen)
    double build = 1.0;  // torso width factor: 0.85 slender .. 1.5 heavy
    double legs = 1.0;   // leg length factor: a tall build stands on longer legs
    double belly = 0.0;  // extra waist depth and width, 0..1
    double headScale = 1.0;
    Rgb skin, hair, eyes;
    Hair hairStyle = Hair::Short;
    Hat hat = Hat::None;
    Rgb hatColor, hatColor2;
    Beard beard = Beard::None;
    Top top = Top::Shirt;
    Rgb topColor, topColor2; // main garment, its trim / the shirt under a jacket
    Bottom bottom = Bottom::Trousers;
    Rgb bottomColor;
    Shoe shoe = Shoe::Flat;
    Rgb shoeColor;
    bool apron = false;
    Rgb apronColor = hex(0xFBFAF6);
    bool handbag = false; // on a strap over the left shoulder, at the hip
    Rgb bagColor;
    bool openCollar = false; // shirt collar points spread open over the collarbones
    bool rose = false;       // a red rose in the buttonhole
    bool tie = false, bowTie = false;
    Rgb tieColor;
    bool glasses = false, sunglasses = false;
    Rgb glassesColor;
    bool headphones = false;
    Rgb headphonesColor;
    bool gloves = false; // white gloves (mittens) instead of bare hands with fingers
    Rgb gloveColor;
    bool necklace = false, earrings = false, badge = false, chain = false;
    bool bellflowerPin = false; // the heroine's mark: a bellflower clip in her hair
    Rgb accentColor;
    bool buttons = false; // a row of buttons down the front
    bool watch = false;   // a wristwatch on the left wrist
    bool blush = false;
    bool lashes = false;
    bool stern = false; // brows drawn together and down at rest
    bool longSleeves = true;
};

// The twelve prototypes, in the order the game loads them.
const std::vector<Look>& allLooks();
const Look* findLook(const std::string& name);

} // namespace content::chars
