#include "devtools/gui/GuiLayer.h"

#include <imgui.h>

#include "core/SceneSingleton.h"
#include "engine/gfx/DrawList.h"

namespace devtools {
namespace {

// Above the game's layers, below the stand-ins' sheets.
constexpr int SortingOrder = 8000;
constexpr float FontSize = 40;
constexpr char32_t LastGlyph = 0xFFFF;

// By Dear ImGui's key, which serves as its index too.
constexpr std::pair<ImGuiKey, std::string_view> Keys[] = {
    {ImGuiKey_Backspace, "Backspace"}, {ImGuiKey_Delete, "Delete"},  {ImGuiKey_Enter, "Return"},
    {ImGuiKey_Escape, "Escape"},       {ImGuiKey_LeftArrow, "Left"}, {ImGuiKey_RightArrow, "Right"},
    {ImGuiKey_Home, "Home"},           {ImGuiKey_End, "End"},        {ImGuiKey_Tab, "Tab"},
};

const Transform GuiToCanvas =
    Transform::From({-CanvasSize.x / 2, CanvasSize.y / 2}, 0, CanvasSize / Gui::ScreenSize * Vec2(1, -1));

// A press and its release can come within one frame; the press must still be seen.
class GuiPointer : public PointerHandler {
 public:
  bool TakesPresses() const override { return true; }
  void OnPress(const PointerEvent&) override { isHeld_ = wasPressed_ = true; }
  void OnRelease(const PointerEvent&) override { isHeld_ = false; }
  bool PollIsDown() { return std::exchange(wasPressed_, false) || isHeld_; }

 private:
  bool isHeld_ = false, wasPressed_ = false;
};

Vertex ToVertex(const ImDrawVert& vertex) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
  return {GuiToCanvas({vertex.pos.x, vertex.pos.y}),
          {vertex.uv.x, vertex.uv.y},
          {color.x, color.y, color.z, color.w}};
}

// Plain shapes are drawn with no sprite: the one white pixel of the atlas would blur when it is scaled.
void DrawTriangles(DrawList& list, const ImDrawList& source, const ImDrawCmd& command, const Sprite& atlas) {
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  std::vector<Vertex> run;
  const auto isPlain = [&](const Vertex& vertex) { return vertex.uv == Vec2(white.x, white.y); };
  const auto flush = [&] {
    if (run.empty()) return;
    const Paint paint{isPlain(run.front()) ? Sprite() : atlas};
    list.AddTriangles(paint, atlas.NativeSize() * GuiToCanvas.x.x, std::exchange(run, {}));
  };
  for (const ImDrawIdx index : std::span(source.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
    const Vertex vertex = ToVertex(source.VtxBuffer[index]);
    if (!run.empty() && run.size() % 3 == 0 && isPlain(vertex) != isPlain(run.front())) flush();
    run.push_back(vertex);
  }
  flush();
}

}  // namespace

GuiLayer& GuiLayer::Instance() { return SceneSingleton<GuiLayer>("Gui", Lifetime::AcrossReloads); }

void GuiLayer::OnCreated() {
  OwnNode().SetSortingOrder(SortingOrder);
  OwnNode().SetHitTest(true);
  OwnNode().Add<GuiPointer>();

  context_.reset(ImGui::CreateContext(), ImGui::DestroyContext);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = {Gui::ScreenSize.x, Gui::ScreenSize.y};
  for (const auto& [key, name] : Keys) io.KeyMap[key] = key;
  ImGuiStyle& style = ImGui::GetStyle();
  style.AntiAliasedLinesUseTex = false;
  style.WindowBorderSize = 0;
  style.WindowPadding = {20, 20};
  style.FramePadding = {14, 5};
  style.ScrollbarSize = 40;

  fontFile_ = Resources::Read("fonts/fallback.ttc");
  for (char32_t code = ' '; code <= '~'; ++code) glyphs_.insert(code);
  Input::TextTyped().AddListener(
      this, [](const std::string& text) { ImGui::GetIO().AddInputCharactersUTF8(text.c_str()); });
}

void GuiLayer::NeedGlyphs(std::string_view text) {
  for (const char32_t code : Strings::DecodeUtf8(text)) {
    if (code <= LastGlyph) glyphs_.insert(code);
  }
}

void GuiLayer::BuildFont() {
  glyphRanges_.clear();
  for (const char32_t code : glyphs_) glyphRanges_.insert(glyphRanges_.end(), 2, code);
  glyphRanges_.push_back(0);

  ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
  fonts.Clear();
  fonts.TexGlyphPadding = 6;
  ImFontConfig config;
  config.FontDataOwnedByAtlas = false;
  config.OversampleH = 1;
  fonts.AddFontFromMemoryTTF(fontFile_.data(), static_cast<int>(fontFile_.size()), FontSize, &config,
                             glyphRanges_.data());
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
  atlas_ = Sprite::FromPixels(width, height, {pixels, static_cast<size_t>(width) * height * 4});
}

void GuiLayer::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 pointer = GuiToCanvas.Inverse()(Input::PointerPosition());
  io.DeltaTime = std::max(Clock::UnscaledDelta(), 1e-4f);
  io.MousePos = {pointer.x, pointer.y};
  io.MouseDown[ImGuiMouseButton_Left] = OwnNode().Get<GuiPointer>()->PollIsDown();
  io.MouseWheel = Input::Wheel();
  for (const auto& [key, name] : Keys) io.KeysDown[key] = Input::IsKeyDown(name);
}

bool GuiLayer::LacksGlyphs() const { return glyphRanges_.size() != glyphs_.size() * 2 + 1; }

// A text that is new in this pass was laid out with the font's stand-in mark, so the pass runs again with
// its letters before anything is drawn or hit: the controls never show "????" nor answer where they are not.
void GuiLayer::OnFrame() {
  if (LacksGlyphs()) BuildFont();
  FeedInput();
  RunPass();
  if (!LacksGlyphs()) return;
  BuildFont();
  // The press and release were taken by the first pass; the second only lays out and draws.
  ImGui::GetIO().DeltaTime = 1e-4f;
  RunPass();
}

void GuiLayer::RunPass() {
  exposedCount_ = 0;
  ImGui::NewFrame();
  Guarded([this] { OnGUI.Invoke(); });
  ImGui::Render();
  for (int i = exposedCount_; i < OwnNode().ChildCount(); ++i) OwnNode().Child(i)->SetActive(false);
}

void GuiLayer::Expose(const std::string& name, const Gui::Box& box) {
  if (exposedCount_ == OwnNode().ChildCount()) Node::Create("", this)->Add<Graphic>()->SetTakesTaps(true);
  const Ref<Node> node = OwnNode().Child(exposedCount_++);
  const Rect rect = GuiToCanvas.Bounds({box.position, box.position + box.size});
  node->SetName(name);
  node->SetSize(rect.Size());
  node->SetLocalPosition(rect.Centre());
  node->SetActive(true);
}

void GuiLayer::Draw(DrawList& list, const Rect&) const {
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data) return;
  for (const ImDrawList* source : std::span(data->CmdLists, data->CmdListsCount)) {
    for (const ImDrawCmd& command : source->CmdBuffer) {
      const ImVec4& clip = command.ClipRect;
      list.ClipTo(GuiToCanvas.Bounds({{clip.x, clip.y}, {clip.z, clip.w}}));
      DrawTriangles(list, *source, command, atlas_);
    }
  }
}

}  // namespace devtools
