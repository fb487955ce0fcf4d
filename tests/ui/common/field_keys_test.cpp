/*
 * Checks, without a window or toolkit, what keyboard and pasted input in the two amount fields
 * leads to. A key press and a typed character are judged by separate functions, each answering
 * with an optional command and whether the focus goes to the other field; the typed one also gives
 * the character the field is to receive. Pasted text is cut at its first line feed. The tests
 * share no state.
 */
#include "ui/common/field_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace monvirta {
namespace {

// With FieldsOnly both directions of Tab and both arrows give the same answer in either field, so
// each case runs once per field.
TEST(ActionForKeyDown, CommandLettersWithoutModifiersAndTheMovingKeys) {
  struct Case {
    KeyDown key;
    std::optional<Command> command;
    bool move;
  };
  // Command letters count in upper or lower case, but a modifier cancels them: Shift+M gives no
  // command here, while a typed 'M' does in ActionForTypedChar. Ctrl stops Tab, yet not Down.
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
  for (const Field pressed_in : {Field::Euro, Field::Peseta}) {
    for (const Case& c : cases) {
      const KeyDownAction action = ActionForKeyDown(c.key, pressed_in, FocusStops::FieldsOnly);
      SCOPED_TRACE(static_cast<int>(c.key.name));
      SCOPED_TRACE(static_cast<char>(c.key.letter));
      SCOPED_TRACE(static_cast<int>(pressed_in));
      EXPECT_EQ(action.command, c.command);
      EXPECT_EQ(action.move_to_other_field, c.move);
      EXPECT_EQ(action.Handled(), c.command.has_value() || c.move);
    }
  }
}

// Among other controls, Tab walks the fields in their order and then leaves them; the
// arrows still only go between the two fields.
TEST(ActionForKeyDown, AmongOtherControlsTabLeavesAtEitherEndOfTheFields) {
  struct Case {
    KeyDown key;
    Field pressed_in;
    bool move;
  };
  const Case cases[] = {
      {{KeyName::Tab, 0, {}}, Field::Euro, true},
      {{KeyName::Tab, 0, {}}, Field::Peseta, false},
      {{KeyName::Tab, 0, {.shift = true}}, Field::Peseta, true},
      {{KeyName::Tab, 0, {.shift = true}}, Field::Euro, false},
      {{KeyName::Tab, 0, {.ctrl = true}}, Field::Euro, false},
      {{KeyName::Up, 0, {}}, Field::Euro, true},
      {{KeyName::Down, 0, {}}, Field::Peseta, true},
  };
  for (const Case& c : cases) {
    const KeyDownAction action = ActionForKeyDown(c.key, c.pressed_in, FocusStops::FieldsAmongOthers);
    SCOPED_TRACE(static_cast<int>(c.key.name));
    SCOPED_TRACE(static_cast<int>(c.pressed_in));
    SCOPED_TRACE(c.key.modifiers.shift);
    EXPECT_EQ(action.move_to_other_field, c.move);
    // No case here expects a command, so a key is handled exactly when it moves the focus: Tab in
    // the peseta field must come back unhandled.
    EXPECT_EQ(action.Handled(), c.move);
  }
}

TEST(ActionForTypedChar, CommandsMovesAndThePointTypingTheLocalesDecimalSeparator) {
  struct Case {
    char32_t typed;
    char32_t decimal_separator;
    std::optional<Command> command;
    bool move;
    char32_t received;
  };
  // A command or a move still hands the character back unchanged. 'S' exits as a key press but not
  // as a typed character, where 27 does.
  const Case cases[] = {
      {27, U',', Command::Exit, false, 27},
      {U'M', U',', Command::Minimise, false, U'M'},
      {U'm', U'.', Command::Minimise, false, U'm'},
      {U'\r', U',', std::nullopt, true, U'\r'},
      // The point types the comma only where the comma is the decimal separator.
      {U'.', U',', std::nullopt, false, U','},
      {U'.', U'.', std::nullopt, false, U'.'},
      {U'.', U'\u066b', std::nullopt, false, U'.'},
      {U',', U',', std::nullopt, false, U','},
      {U',', U'.', std::nullopt, false, U','},
      {U'S', U',', std::nullopt, false, U'S'},
      {U'5', U'.', std::nullopt, false, U'5'},
  };
  for (const Case& c : cases) {
    const TypedCharAction action = ActionForTypedChar(c.typed, c.decimal_separator);
    // Traced as numbers, because a separator such as U+066B does not fit in a char.
    SCOPED_TRACE(static_cast<int>(c.typed));
    SCOPED_TRACE(static_cast<int>(c.decimal_separator));
    EXPECT_EQ(action.command, c.command);
    EXPECT_EQ(action.move_to_other_field, c.move);
    EXPECT_EQ(action.character, c.received);
  }
}

TEST(FirstPastedLine, StopsAtTheFirstLineFeedAsWindowsSingleLineFieldsDo) {
  // One carriage return directly before the first line feed goes with it, so "4\r\r\n2" gives
  // "4\r". Without a line feed nothing is cut and "4\r2" stays whole; a leading line feed leaves
  // an empty text.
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
