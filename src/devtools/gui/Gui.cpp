#include "devtools/gui/Gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "devtools/gui/GuiLayer.h"

namespace devtools::Gui {
namespace {

constexpr float ButtonHeight = 50;
constexpr float FieldWidth = 220;
constexpr ImGuiWindowFlags Bare =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove;

ImVec2 ToImGui(Vec2 v) { return {v.x, v.y}; }

void ExposeItem(const std::string& name) {
  if (!ImGui::IsItemVisible()) return;
  const ImVec2 corner = ImGui::GetItemRectMin(), size = ImGui::GetItemRectSize();
  GuiLayer::Instance().Expose(name, {{corner.x, corner.y}, {size.x, size.y}});
}

bool SizedButton(const std::string& label, Vec2 size, const std::string& name) {
  GuiLayer::Instance().NeedGlyphs(label);
  const bool isPressed = ImGui::Button(label.c_str(), ToImGui(size));
  ExposeItem(name);
  ImGui::SameLine();
  return isPressed;
}

}  // namespace

bool ButtonAt(const Box& box, const std::string& label, Color textColor) {
  ImGui::SetNextWindowPos(ToImGui(box.position));
  ImGui::SetNextWindowSize(ToImGui(box.size));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2());
  ImGui::PushStyleColor(ImGuiCol_Text, {textColor.r, textColor.g, textColor.b, textColor.a});
  ImGui::Begin(("##button " + label).c_str(), nullptr, Bare);
  const bool isPressed = SizedButton(label, box.size, label);
  ImGui::End();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  return isPressed;
}

// Dear ImGui needs each Begin to be ended, so an error of the content stops here.
void Window(const std::string& title, const Box& firstBox, const Action& content) {
  ImGui::SetNextWindowPos(ToImGui(firstBox.position), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ToImGui(firstBox.size), ImGuiCond_FirstUseEver);
  ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize);
  const ImVec2 corner = ImGui::GetWindowPos();
  GuiLayer::Instance().Expose(title + "Window", {{corner.x, corner.y}, firstBox.size});
  Guarded(content);
  ImGui::End();
}

void ScrollView(const Action& content) {
  ImGui::BeginChild("scroll");
  Guarded(content);
  ImGui::EndChild();
}

bool Button(const std::string& label) {
  // Rows of a list may have the same label.
  ImGui::PushID(static_cast<int>(ImGui::GetCursorPosY()));
  const bool isPressed = SizedButton(label, {0, ButtonHeight}, label);
  ImGui::PopID();
  return isPressed;
}

void Label(const std::string& text) {
  GuiLayer::Instance().NeedGlyphs(text);
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(text.c_str());
  ImGui::SameLine();
}

void TextField(const std::string& name, std::string& text) {
  ImGui::SetNextItemWidth(FieldWidth);
  ImGui::InputText(("##" + name).c_str(), &text, ImGuiInputTextFlags_AutoSelectAll);
  ExposeItem(name);
  ImGui::SameLine();
}

void Toolbar(const std::string& name, int& choice, std::span<const char* const> options) {
  ImGui::PushID(name.c_str());
  for (int i = 0; i < std::ssize(options); ++i) {
    ImGui::PushStyleColor(ImGuiCol_Button,
                          ImGui::GetStyleColorVec4(i == choice ? ImGuiCol_ButtonActive : ImGuiCol_FrameBg));
    if (SizedButton(options[i], {0, ButtonHeight}, name + std::to_string(i))) choice = i;
    ImGui::PopStyleColor();
  }
  ImGui::PopID();
}

void Space(float width) {
  ImGui::Dummy({width, 0});
  ImGui::SameLine();
}

void EndRow(float gapBelow) {
  ImGui::NewLine();
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + gapBelow);
}

bool IsTyping() {
  const bool gameHasKeyboard = Input::KeyPressed().ListenerCount() > 0;
  return gameHasKeyboard || (ImGui::GetCurrentContext() && ImGui::GetIO().WantTextInput);
}

}  // namespace devtools::Gui
