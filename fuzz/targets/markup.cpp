// A label's text, which in a chat is whatever another player typed.
#include "targets/fuzz_target.h"
#include "toolkit/text/emoji/emoji_animation_controller.h"
#include "toolkit/text/mirel_text.h"

namespace skiff {
namespace {

// The input is a byte that picks the label's style, one for its width, and the text.
class Markup : public FuzzTarget {
 public:
  Markup() {
    StartShortCodes();
    label_.SetFont(&FontWithEmoji());
  }

 private:
  std::vector<Bytes> Seeds() override {
    return {"\x01\x40[ff0000]red[-] [00ff0080][c]own[/c][-] #Ashort#n #B[b][i]both[/i][/b]",
            "\x13\x20[url=7][u]a link[/u][/url] [s]x[sub]1[/sub][sup]2[/sup][/s]\nand a line",
            "\xFC\x10#5 #51_01#12 #999 ## 你好，世界。 averyveryverylongword"};
  }

  void Read(BytesView input) override {
    ByteReader reader(input);
    const auto style = reader.Read<uint8_t>();
    // Bits 0 and 1 pick the overflow, 2 to 4 the alignment, 5 and 6 the line limit, and 7 the
    // spacing. The seed's 0xFC gives overflow 0, alignment 7 % 5 = 2, three lines and adjusted
    // spacing.
    label_.SetOverflow(TextOverflow(style & 3));
    label_.SetAlignment(MirelText::Alignment((style >> 2 & 7) % 5));
    label_.Set(&LabelStyle::maxLineCount, style >> 5 & 3);
    label_.Set(&LabelStyle::adjustSpacingX, style >> 7 != 0);
    // Widths are even, from 0 to 510; the byte 0x40 gives 128.
    label_.SetDimensions(2 * reader.Read<uint8_t>(), 100);

    const std::string text(reader.Take(reader.remaining()));
    MirelText::StripSymbols(text);
    emoji_.SetEmojiText(text);
    // The frame lasts one animation interval, so that animated emoji get to move on.
    Step(1, EmojiAnimationController::FRAME_INTERVAL);
    label_.processed_text();
    const Vector3 point = label_.transform().TransformPoint({30, -10, 0});
    label_.GetUrlAtPosition(point);
    const size_t index = label_.GetCharacterIndexAtPosition(point);

    UIGeometry caret, highlight;
    label_.UpdateMirelText();
    // The two ends are unrelated, so the selection may run forwards, backwards or be empty.
    MirelText::PrintCaretAndSelection(text, index, text.size() / 2, &caret, &highlight);
  }

  UILabel& label_ = NewLabel("");
  // Has to stay below `label_`, from whose object it is initialised.
  EmojiAnimationController& emoji_ = label_.object().AddComponent<EmojiAnimationController>();
};

const bool kMarkup = FuzzTarget::Register<Markup>("markup");

}  // namespace
}  // namespace skiff
