#include "engine/base/files.h"
#include "engine/engine.h"
#include "figures/figure.h"
#include "toolkit/text/fonts/font.h"
#include "toolkit/text/mirel_text.h"
#include "toolkit/widgets/ui_geometry.h"

namespace skiff {
namespace {

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The time for ten times as much of `piece`, over the time for about 2,000 bytes of it.
double Growth(std::string_view piece, const std::function<void(const std::string&)>& work) {
  Engine engine;
  TextStyle style{.trueTypeFont = &Create<Font>(ReadFile(SKIFF_DEFAULT_FONT)), .fontSize = 20};
  MirelText::Settings& printer = MirelText::Current() = style.ToSettings();
  printer.rectWidth = printer.regionWidth = 400;
  printer.alignment = MirelText::Alignment::Justified;
  printer.Update();

  std::string text = Repeated(piece, int(2000 / piece.size()));
  std::string longer = Repeated(text, 10);
  return TimeRatio([&] { work(longer); }, [&] { work(text); }, 200);
}

void Measure(const std::string& text) { Use(MirelText::CalculatePrintedSize(text)); }

constexpr std::string_view kProse =
    "The [FF0000]quick[-] fox, [url=1][b]《用户协议》[/b][/url]，感谢您。";

const Figure kLayout("text layout, 10 times the text", AtMost(12),
                     [] { return Growth(kProse, Measure); });

const Figure kOneWord("text layout, 10 times one unbroken word", AtMost(12),
                      [] { return Growth("w", Measure); });

const Figure kUnclosed("text layout, 10 times the unclosed markup", AtMost(12),
                       [] { return Growth("[url=", Measure); });

const Figure kPrint("text printing, 10 times the text", AtMost(12), [] {
  UIGeometry quads;
  return Growth(kProse, [&](const std::string& text) {
    quads.Clear();
    MirelText::Print(text, quads.verts, quads.uvs, quads.cols);
  });
});

}  // namespace
}  // namespace skiff
