// The twelve people of the hotel: each with its own build, colours and clothes so that
// a player tells them apart at a glance.
#include <algorithm>

#include "base/text.h"
#include "content/characters/look.h"
#include "content/characters/pose.h"

namespace content::chars {
namespace {

std::vector<Look> makeLooks() {
    std::vector<Look> v;
    { // The heroine: the young manager in a cobalt blazer, copper hair in a ponytail.
        Look l;
        l.name = "mirra1";
        l.height = 159, l.build = 0.92;
        l.skin = hex(0xF7D5BE), l.hair = hex(0xB8482A), l.eyes = hex(0x2F6B4F);
        l.hairStyle = Hair::Ponytail;
        // Her signature cobalt blue is worn by no one else and stands out on every floor
        // (warm wood, stone, carpet), with the copper hair as its complement.
        l.top = Top::Blazer, l.topColor = hex(0x2F64D6), l.topColor2 = hex(0xFBF6EC);
        l.bottom = Bottom::Skirt, l.bottomColor = hex(0x1F2F66);
        l.shoe = Shoe::Heel, l.shoeColor = hex(0x3B2A2A);
        l.accentColor = hex(0xF2C14E);
        l.badge = true, l.lashes = true, l.blush = true, l.watch = true;
        l.bellflowerPin = true;
        v.push_back(l);
    }
    { // The doorman: a stout older man in a long burgundy coat with gold buttons.
        Look l;
        l.name = "doorman";
        l.male = true;
        l.height = 155, l.build = 1.22, l.belly = 0.55;
        l.skin = hex(0xE9B995), l.hair = hex(0x8F8A86), l.eyes = hex(0x3A3A4A);
        l.hairStyle = Hair::Short, l.beard = Beard::Moustache;
        l.hat = Hat::DoormanCap, l.hatColor = hex(0x7A1F2B), l.hatColor2 = hex(0xE6B84A);
        l.top = Top::Coat, l.topColor = hex(0x8E2433), l.topColor2 = hex(0xF4EFE4);
        l.bottom = Bottom::Trousers, l.bottomColor = hex(0x2C2633);
        l.shoe = Shoe::Oxford, l.shoeColor = hex(0x1F1A1C);
        l.gloves = true, l.gloveColor = hex(0xF7F5EF);
        l.accentColor = hex(0xE6B84A);
        v.push_back(l);
    }
    { // The maid: teal dress, white apron and frilled headband, dark bun.
        Look l;
        l.name = "Maid";
        l.height = 159, l.build = 0.95;
        l.skin = hex(0xF1C9A5), l.hair = hex(0x3B2620), l.eyes = hex(0x3B2A20);
        l.hairStyle = Hair::Bun, l.hat = Hat::MaidFrill;
        l.top = Top::Dress, l.topColor = hex(0x1F6F78), l.topColor2 = hex(0xFBFAF6);
        l.bottom = Bottom::Skirt, l.bottomColor = hex(0x1F6F78);
        l.apron = true, l.longSleeves = false;
        l.shoe = Shoe::Flat, l.shoeColor = hex(0x1E1E24);
        l.accentColor = hex(0xFBFAF6);
        l.lashes = true, l.blush = true;
        v.push_back(l);
    }
    { // The biker: big, bearded, sunglasses, black leather and jeans, heavy boots.
        Look l;
        l.name = "biker";
        l.male = true;
        l.height = 162, l.build = 1.38, l.belly = 0.35;
        l.skin = hex(0xD99E78), l.hair = hex(0x5B3A28), l.eyes = hex(0x2B2B2B);
        l.hairStyle = Hair::Bald, l.beard = Beard::Full;
        l.hat = Hat::Bandana, l.hatColor = hex(0x2B2E57), l.hatColor2 = hex(0xF4F1EA);
        l.top = Top::Leather, l.topColor = hex(0x2A2A30), l.topColor2 = hex(0xB9BCC4);
        l.bottom = Bottom::Jeans, l.bottomColor = hex(0x3D5E8C);
        l.shoe = Shoe::Boot, l.shoeColor = hex(0x4A3326);
        l.sunglasses = true;
        v.push_back(l);
    }
    { // The elegant lady: long violet gown, pearls, blonde updo, evening gloves.
        Look l;
        l.name = "Elegant";
        l.height = 152, l.build = 0.86;
        l.skin = hex(0xF7DCC8), l.hair = hex(0xE8C56A), l.eyes = hex(0x4B5FA8);
        l.hairStyle = Hair::Updo;
        l.top = Top::Gown, l.topColor = hex(0x6B3FA0), l.topColor2 = hex(0x6B3FA0);
        l.bottom = Bottom::Gown, l.bottomColor = hex(0x6B3FA0);
        l.shoe = Shoe::Heel, l.shoeColor = hex(0x4B2C70);
        l.gloves = true, l.gloveColor = hex(0xEDE6F5), l.longSleeves = false;
        l.necklace = true, l.earrings = true, l.lashes = true;
        l.accentColor = hex(0xF6F1EA);
        v.push_back(l);
    }
    { // The housewife: short and round, curly brown hair, pink skirt and cardigan, a blue
      // apron over them and a red handbag on her shoulder.
        Look l;
        l.name = "Housewife";
        l.height = 154, l.build = 1.32, l.belly = 0.5;
        l.skin = hex(0xF0C4A2), l.hair = hex(0x7A4B2A), l.eyes = hex(0x4A3A2A);
        l.hairStyle = Hair::Curly;
        l.top = Top::Cardigan, l.topColor = hex(0xE7A33E), l.topColor2 = hex(0xE66F8E);
        l.bottom = Bottom::Skirt, l.bottomColor = hex(0xE66F8E);
        l.shoe = Shoe::Flat, l.shoeColor = hex(0x7A4B3A);
        l.earrings = true, l.blush = true, l.lashes = true;
        l.apron = true, l.apronColor = hex(0xBFE0F2);
        l.handbag = true, l.bagColor = hex(0xA8323E);
        l.accentColor = hex(0xF2C14E);
        v.push_back(l);
    }
    { // The lover boy: a black quiff, a red shirt open at the collar with a gold chain, a
      // rose in the buttonhole, white trousers.
        Look l;
        l.name = "LoverBoy";
        l.male = true;
        l.height = 158, l.build = 1.02;
        l.skin = hex(0xD8A27C), l.hair = hex(0x1E1A1E), l.eyes = hex(0x3A2A22);
        l.hairStyle = Hair::Pompadour;
        l.top = Top::Shirt, l.topColor = hex(0xD7263D), l.topColor2 = hex(0xFBF6EC);
        l.bottom = Bottom::Trousers, l.bottomColor = hex(0xF1EEE6);
        l.shoe = Shoe::Oxford, l.shoeColor = hex(0xE8E2D6);
        l.chain = true, l.openCollar = true, l.rose = true;
        v.push_back(l);
    }
    { // The English gentleman: bowler hat, moustache, grey suit, red tie.
        Look l;
        l.name = "English_Man";
        l.male = true;
        l.height = 160, l.build = 0.92;
        l.skin = hex(0xF4D3BE), l.hair = hex(0xC9A46A), l.eyes = hex(0x4A5A7A);
        l.hairStyle = Hair::Slick, l.beard = Beard::Moustache;
        l.hat = Hat::Bowler, l.hatColor = hex(0x2A2A2E), l.hatColor2 = hex(0x6A3A3A);
        l.top = Top::Suit, l.topColor = hex(0x6E7278), l.topColor2 = hex(0xF6F4EE);
        l.bottom = Bottom::Trousers, l.bottomColor = hex(0x5E6268);
        l.tie = true, l.tieColor = hex(0xA8323E);
        l.shoe = Shoe::Oxford, l.shoeColor = hex(0x2A1E1A);
        l.glasses = true, l.glassesColor = hex(0x8A6A2A);
        v.push_back(l);
    }
    { // The audio boy: a lanky teenager with big headphones, lime hoodie, cap backwards.
        Look l;
        l.name = "Audio_Boy";
        l.male = true;
        l.height = 158, l.build = 0.88, l.headScale = 1.04;
        l.skin = hex(0x9C6B4A), l.hair = hex(0x1E1A1E), l.eyes = hex(0x2A2A2A);
        l.hairStyle = Hair::Short;
        l.hat = Hat::BackCap, l.hatColor = hex(0xF08A24), l.hatColor2 = hex(0xF08A24);
        l.top = Top::Hoodie, l.topColor = hex(0x8BC34A), l.topColor2 = hex(0x8BC34A);
        l.bottom = Bottom::Jeans, l.bottomColor = hex(0x4A6FA5);
        l.shoe = Shoe::Sneaker, l.shoeColor = hex(0xE64A3C);
        l.headphones = true, l.headphonesColor = hex(0x3A3F4A);
        v.push_back(l);
    }
    { // Katrine: a cheerful tourist in a red beret and a striped top, blonde bob.
        Look l;
        l.name = "Katrine";
        l.height = 154, l.build = 0.9;
        l.skin = hex(0xF8DCCB), l.hair = hex(0xF0D27A), l.eyes = hex(0x3F7FBF);
        l.hairStyle = Hair::Bob;
        l.hat = Hat::Beret, l.hatColor = hex(0xCC2E3A);
        l.top = Top::Striped, l.topColor = hex(0xFAF7F0), l.topColor2 = hex(0x2C4C8C);
        l.bottom = Bottom::Capri, l.bottomColor = hex(0x23232B);
        l.shoe = Shoe::Flat, l.shoeColor = hex(0xCC2E3A);
        l.lashes = true, l.blush = true;
        v.push_back(l);
    }
    { // Miss Thick: a big, warm lady with a high afro, a sunny orange dress, gold hoops.
        Look l;
        l.name = "MissThick";
        l.height = 148, l.build = 1.42, l.belly = 0.7;
        l.skin = hex(0x7A4A30), l.hair = hex(0x1E1614), l.eyes = hex(0x2A1A14);
        l.hairStyle = Hair::Afro;
        l.top = Top::Dress, l.topColor = hex(0xF07A2A), l.topColor2 = hex(0xF07A2A);
        l.bottom = Bottom::LongSkirt, l.bottomColor = hex(0xF07A2A);
        l.shoe = Shoe::Flat, l.shoeColor = hex(0x6A2A5A);
        l.earrings = true, l.lashes = true, l.longSleeves = false;
        l.accentColor = hex(0xF2C14E);
        v.push_back(l);
    }
    { // Miss Harm: a tall, thin, stern lady in a grey suit, tight bun, pointed glasses:
      // the cast's tall build, long in the leg, narrow, her head a little smaller.
        Look l;
        l.name = "MissHarm";
        l.height = 153, l.build = 0.78, l.legs = 1.16, l.headScale = 0.92;
        l.skin = hex(0xEED7C8), l.hair = hex(0x4A4A52), l.eyes = hex(0x3A3A3A);
        l.hairStyle = Hair::Bun;
        l.top = Top::Blazer, l.topColor = hex(0x5A5E6A), l.topColor2 = hex(0xE8E4F0);
        l.bottom = Bottom::LongSkirt, l.bottomColor = hex(0x4A4E5A);
        l.shoe = Shoe::Heel, l.shoeColor = hex(0x1E1E22);
        l.glasses = true, l.glassesColor = hex(0x7A2A4A);
        l.accentColor = hex(0x9A3A5A);
        l.stern = true;
        v.push_back(l);
    }
    return v;
}

// Heads are drawn larger than life, as cartoon heads are, and each body a little shorter,
// by as much as keeps the top of the head (with its hat or high hair) where it was: the
// figure still fits its frame and the hands keep their grips. Every measure of the rig is
// a fraction of the height, so one scaling of the height puts the top back exactly.
constexpr double kCartoonHead = 1.12;

// How far a hat or a hair style rises over the crown, in head radii.
double aboveCrown(const Look& l) {
    if (l.hat == Hat::Beret) return 0.5;
    if (l.hat == Hat::MaidFrill || l.hairStyle == Hair::Afro) return 0.3;
    if (l.hat == Hat::DoormanCap) return 0.15;
    return 0;
}

double crownHeight(const Look& l) {
    const Skeleton k = solve(l, standingPose(l, 0));
    return k.headC.y + k.m.headR * (1 + aboveCrown(l));
}

void enlargeHead(Look& l) {
    const double before = crownHeight(l);
    l.headScale *= kCartoonHead;
    l.height *= before / crownHeight(l);
}

std::vector<Look> cartoonLooks() {
    std::vector<Look> v = makeLooks();
    for (Look& l : v)
        enlargeHead(l);
    return v;
}

} // namespace

const std::vector<Look>& allLooks() {
    static const std::vector<Look> looks = cartoonLooks();
    return looks;
}

const Look* findLook(const std::string& name) {
    for (const Look& l : allLooks())
        if (asciiEqualNoCase(l.name.c_str(), name.c_str())) return &l;
    return nullptr;
}

} // namespace content::chars
