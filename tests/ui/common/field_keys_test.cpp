#include "ui/common/field_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace monvirta {
namespace {

TEST(ActionForKeyDown, CommandLettersWithoutModifiersAndTheMovingKeys) {
  struct Case {
    KeyDown key;
    std::optional<Command> command;
    bool move;
  };
  const Case cases[] = {
      {{KeyName::Letter, U'D', {}}, Command::ShowAbout, false},
      {{KeyName::Letter, U'a', {}}, Command::ShowHelp, false},  // Caps Lock off
      {{KeyName::Letter, U'M', {}}, Command::Minimise, false},
      {{KeyName::Letter, U's', {}}, Command::Exit, false},
      {{KeyName::Letter, U'M', {.shift = true}}, std::nullopt, false},
      {{KeyName::Letter, U'S', {.ctrl = true}}, std::nullopt, false},
      {{KeyName::Letter, U'D', {.alt = true}}, std::nullopt, false},
      {{KeyName::Letter, U'X', {}}, std::nullopt, false},
      {{KeyName::Tab, 0, {}}, std::nullopt, true},
      {{KeyName::Tab, 0, {.shift = true}}, std::nullopt, true},
      {{KeyName::Tab, 0, {.ctrl = true}}, std::nullopt, false},
      {{KeyName::Up, 0, {}}, std::nullopt, true},
      {{KeyName::Down, 0, {.ctrl = true}}, std::nullopt, true},
      {{KeyName::Other, U'1', {}}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    const KeyDownAction action = ActionForKeyDown(c.key);
    SCOPED_TRACE(static_cast<int>(c.key.name));
    SCOPED_TRACE(static_cast<char>(c.key.letter));
    EXPECT_EQ(action.command, c.command);
    EXPECT_EQ(action.move_to_other_field, c.move);
    EXPECT_EQ(action.Handled(), c.command.has_value() || c.move);
  }
}

TEST(ActionForTypedChar, CommandsMovesAndThePointTypingAComma) {
  struct Case {
    char32_t typed;
    std::optional<Command> command;
    bool move;
    char32_t received;
  };
  const Case cases[] = {
      {27, Command::Exit, false, 27},         {U'M', Command::Minimise, false, U'M'},
      {U'm', Command::Minimise, false, U'm'}, {U'\r', std::nullopt, true, U'\r'},
      {U'.', std::nullopt, false, U','},      {U',', std::nullopt, false, U','},
      {U'S', std::nullopt, false, U'S'},      {U'5', std::nullopt, false, U'5'},
  };
  for (const Case& c : cases) {
    const TypedCharAction action = ActionForTypedChar(c.typed);
    SCOPED_TRACE(static_cast<int>(c.typed));
    EXPECT_EQ(action.command, c.command);
    EXPECT_EQ(action.move_to_other_field, c.move);
    EXPECT_EQ(action.character, c.received);
  }
}

TEST(FirstPastedLine, StopsAtTheFirstLineFeedAsWindowsSingleLineFieldsDo) {
  const struct {
    std::string_view pasted;
    std::string_view taken;
  } cases[] = {
      {"4\n2", "4"},        {"4\r\n2", "4"},    {"4\r2", "4\r2"},       {"12,5", "12,5"},
      {"\n42", ""},         {"4\r\r\n2", "4\r"}, {"4\n2\n3", "4"},      {"", ""},
      {"4\r", "4\r"},       {"4\r\n", "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.pasted)));
    EXPECT_EQ(FirstPastedLine(c.pasted), c.taken);
  }
}

}  // namespace
}  // namespace monvirta
