// A sequence diagram against the call trace it names: each message is calls that the trace makes,
// from the first participant's functions to the second's, in order, within one order's stretch.

#include "tests/readme/Diagram.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

// One call of a uftrace replay: the function that made it, the one called, as qualified as the
// trace writes them, and the trace's line.
struct TracedCall {
    std::string caller;
    std::string callee;
    std::size_t line;
};

// "NAME(ARGUMENTS) {" enters a function, "NAME(ARGUMENTS);" (or "... = VALUE;") calls one that
// calls no other, "} /* NAME */" leaves; a line that starts with "#" is the record's comment.
std::vector<TracedCall> callsIn(const fs::path& trace) {
    std::vector<TracedCall> calls;
    std::vector<std::string> callers;
    const std::vector<std::string> lines = linesOf(trace);
    // The one name that starts with a parenthesis: that "(" does not open the arguments.
    const std::string unnamedNamespace = "(anonymous namespace)";
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string text = trimmed(lines[index]);
        if (startsWith(text, "#")) {
            continue;
        }
        // The call without the comment of its source line.
        const std::size_t comment = endsWith(text, "*/") ? text.rfind(" /* ") : std::string::npos;
        const std::string call = text.substr(0, comment);
        const std::size_t nameStart =
            startsWith(call, unnamedNamespace) ? unnamedNamespace.size() : 0;
        const std::size_t arguments = call.find('(', nameStart);
        if (startsWith(text, "}")) {
            if (!callers.empty()) {
                callers.pop_back();
            }
        } else if (arguments != std::string::npos) {
            const std::string callee = call.substr(0, arguments);
            calls.push_back({callers.empty() ? "" : callers.back(), callee, index + 1});
            if (endsWith(call, "{")) {
                callers.push_back(callee);
            }
        }
    }
    return calls;
}

// The names that a message's text follows with "(", outside its quotes, std:: names left out.
std::vector<std::string> callsNamedIn(const std::string& text) {
    const std::vector<std::string> tokens = codeTokens(text);
    std::vector<std::string> called;
    for (std::size_t index = 0; index + 1 < tokens.size(); ++index) {
        const bool isStandardName = index >= 3 && tokens[index - 3] == "std";
        if (isName(tokens[index]) && tokens[index + 1] == "(" && !isStandardName) {
            called.push_back(tokens[index]);
        }
    }
    return called;
}

// A participant: a class of the diagram's code, or a traced function.
struct Participant {
    std::string name;
    const CodeIndex::Class* ofClass = nullptr;
};

// A message's two ends, as the diagram names them and as they resolved.
struct Message {
    std::string fromAlias;
    const Participant* from;
    std::string toAlias;
    const Participant* to;
};

// The calls of the trace that the diagram draws: from the first call it names to that function's
// next call from the same caller; and the call after the last one matched.
struct TraceStretch {
    std::vector<TracedCall> calls;
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    bool started = false;
};

bool hasTrace(const Diagram& diagram, const std::string& tracePath) {
    if (tracePath.empty()) {
        diagram.fail(diagram.openedAt,
                     "a sequence diagram needs a \"%% trace: FILE\" line: the call trace it draws");
    } else if (!diagram.tree.hasFile(tracePath)) {
        diagram.fail(diagram.openedAt,
                     noSuch("path", tracePath, "", diagram.code.nearestPath(tracePath)));
    }
    return !tracePath.empty() && diagram.tree.hasFile(tracePath);
}

// "participant ALIAS as NAME ...": NAME is a class of the diagram's code or a traced function.
std::optional<Participant> participantIn(const Diagram& diagram, const MarkdownLine& line,
                                         const Statement& declared, const std::string& tracePath,
                                         const std::vector<TracedCall>& calls) {
    std::set<std::string> traced;
    for (const TracedCall& call : calls) {
        traced.insert(lastComponent(call.callee));
    }
    const std::string named = startsWith(declared.rest, "as ")
                                  ? leadingName(trimmed(declared.rest.substr(3)))
                                  : declared.second;
    const CodeIndex::Class* ofClass = diagram.code.classIn(diagram.scope, named);
    if (ofClass != nullptr || traced.count(named) != 0) {
        return Participant{named, ofClass};
    }
    std::set<std::string> names = diagram.code.classNamesIn(diagram.scope);
    names.insert(traced.begin(), traced.end());
    diagram.fail(line.number, noSuch("class or traced function", named,
                                     " in " + diagram.scope.described() + " or " + tracePath,
                                     nearest(named, names)));
    return std::nullopt;
}

// Whether a traced function is the participant's: a function of its class or of a class that
// its class derives from; for a function participant, that function.
bool plays(const Diagram& diagram, const Participant& participant, const std::string& function) {
    const std::size_t split = function.rfind("::");
    if (participant.ofClass == nullptr || split == std::string::npos) {
        return participant.ofClass == nullptr && lastComponent(function) == participant.name;
    }
    const CodeIndex::Class* owner = diagram.code.classIn(diagram.scope, function.substr(0, split));
    std::vector<const CodeIndex::Class*> lineage{participant.ofClass};
    while (!lineage.empty() && owner != nullptr) {
        const CodeIndex::Class* each = lineage.back();
        lineage.pop_back();
        if (each == owner) {
            return true;
        }
        for (const std::string& base : each->bases) {
            if (const CodeIndex::Class* direct = diagram.code.classIn(diagram.scope, base)) {
                lineage.push_back(direct);
            }
        }
    }
    return false;
}

// A message's call that the trace does not make: at the message's line, and, when the trace
// makes a call of that name in the stretch whose end is another class's, that end's alias and
// the class.
struct MissingCall {
    std::size_t line;
    std::string failure;
    std::string alias;
    std::string playedBy;
};

std::string classOf(const std::string& function) {
    const std::size_t split = function.rfind("::");
    return split == std::string::npos ? "" : function.substr(0, split);
}

// The call must follow the last one matched, from the message's first participant to its second.
// The first call found starts the stretch, and the same function's next call from the same
// caller ends it.
std::optional<MissingCall> checkCall(const Diagram& diagram, const MarkdownLine& line,
                                     const std::string& tracePath, TraceStretch& stretch,
                                     const Message& message, const std::string& called) {
    const auto callAt = [&stretch](std::size_t position) {
        return stretch.calls.begin() + static_cast<std::ptrdiff_t>(position);
    };
    const auto position = [&stretch](std::vector<TracedCall>::const_iterator call) {
        return static_cast<std::size_t>(call - stretch.calls.cbegin());
    };
    const auto found =
        std::find_if(callAt(stretch.next), callAt(stretch.end), [&](const TracedCall& call) {
            return lastComponent(call.callee) == called &&
                   plays(diagram, *message.from, call.caller) &&
                   plays(diagram, *message.to, call.callee);
        });
    if (found != callAt(stretch.end) && !stretch.started) {
        stretch.started = true;
        stretch.start = position(found);
        stretch.end =
            position(std::find_if(found + 1, stretch.calls.end(), [&](const TracedCall& call) {
                return call.callee == found->callee && call.caller == found->caller;
            }));
    }
    if (found != callAt(stretch.end)) {
        stretch.next = position(found) + 1;
        return std::nullopt;
    }
    // Where the stretch makes a call of that name, if it does, else the nearest name there.
    const auto elsewhere =
        std::find_if(callAt(stretch.start), callAt(stretch.end),
                     [&](const TracedCall& call) { return lastComponent(call.callee) == called; });
    std::set<std::string> names;
    std::transform(callAt(stretch.start), callAt(stretch.end), std::inserter(names, names.end()),
                   [](const TracedCall& call) { return lastComponent(call.callee); });
    const std::optional<std::string> close = nearest(called, names);
    std::string failure = tracePath + " has no call " + called + "() from " + message.fromAlias +
                          " (" + message.from->name + ") to " + message.toAlias + " (" +
                          message.to->name + ")";
    if (stretch.started) {
        failure += " after its line " + std::to_string(stretch.calls[stretch.next - 1].line);
    }
    MissingCall missing{line.number, failure, "", ""};
    if (elsewhere != callAt(stretch.end)) {
        missing.failure += " (its line " + std::to_string(elsewhere->line) + " is " +
                           elsewhere->callee + " called from " + elsewhere->caller + ")";
        const bool fromPlays = plays(diagram, *message.from, elsewhere->caller);
        missing.alias = fromPlays ? message.toAlias : message.fromAlias;
        missing.playedBy = classOf(fromPlays ? elsewhere->callee : elsewhere->caller);
    } else if (close) {
        missing.failure += " (nearest: " + *close + ")";
    }
    return missing;
}

// Two or more missing calls whose trace has the same other class at the same participant's end
// are that participant's fault: reported once at its own line, in place of at each message.
void reportMissing(const Diagram& diagram, const std::vector<MissingCall>& missing,
                   const std::map<std::string, std::size_t>& declaredAt,
                   const std::map<std::string, std::optional<Participant>>& participants) {
    std::map<std::pair<std::string, std::string>, std::set<std::size_t>> blamed;
    for (const MissingCall& each : missing) {
        if (!each.playedBy.empty()) {
            blamed[{each.alias, each.playedBy}].insert(each.line);
        }
    }
    std::set<std::string> wrong;
    for (const auto& [blame, lines] : blamed) {
        const std::optional<Participant>& participant = participants.at(blame.first);
        if (lines.size() >= 2 && participant && participant->ofClass != nullptr &&
            wrong.insert(blame.first).second) {
            std::vector<std::string> numbers;
            std::transform(lines.begin(), lines.end(), std::back_inserter(numbers),
                           [](std::size_t line) { return std::to_string(line); });
            diagram.fail(declaredAt.at(blame.first), blame.first + " is " + participant->name +
                                                         ", but the trace's calls of "
                                                         "its messages at lines " +
                                                         joined(numbers, ", ") + " are " +
                                                         blame.second + "'s");
        }
    }
    for (const MissingCall& each : missing) {
        if (wrong.count(each.alias) == 0) {
            diagram.fail(each.line, each.failure);
        }
    }
}

// A message between two participants: each call it names, for a call ("->>"); a return names none.
void checkMessage(const Diagram& diagram, const MarkdownLine& line, const Statement& read,
                  const std::map<std::string, std::optional<Participant>>& participants,
                  const std::string& tracePath, TraceStretch& stretch,
                  std::vector<MissingCall>& missing) {
    const auto from = participants.find(read.first);
    const auto target = participants.find(read.second);
    if (from == participants.end() || target == participants.end()) {
        diagram.fail(line.number,
                     "no participant " + (from == participants.end() ? read.first : read.second));
    } else if (read.mark == "->>" && from->second && target->second) {
        const Message message{read.first, &*from->second, read.second, &*target->second};
        for (const std::string& called : callsNamedIn(read.rest.substr(1))) {
            if (std::optional<MissingCall> each =
                    checkCall(diagram, line, tracePath, stretch, message, called)) {
                missing.push_back(std::move(*each));
            }
        }
    }
}

} // namespace

// Each message "A->>B: ..." is the calls it names, "name(", each made from A's functions to B's,
// in the trace's order, within one stretch of it. Returns ("-->>") and notes are no calls.
void checkSequenceDiagram(const Diagram& diagram, const std::string& tracePath) {
    if (!hasTrace(diagram, tracePath)) {
        return;
    }
    TraceStretch stretch{callsIn(diagram.tree.root / tracePath)};
    stretch.end = stretch.calls.size();
    // Each alias, and what it stands for; none for one already reported.
    std::map<std::string, std::optional<Participant>> participants;
    std::map<std::string, std::size_t> declaredAt;
    std::vector<MissingCall> missing;
    for (const MarkdownLine& line : diagram.lines) {
        const std::string text = trimmed(line.text);
        const Statement read = statementOf(text);
        if (read.first == "participant" && read.mark.empty()) {
            participants[read.second] =
                participantIn(diagram, line, read, tracePath, stretch.calls);
            declaredAt[read.second] = line.number;
            continue;
        }
        if (text.empty() || read.mark == "%%" || read.first == "sequenceDiagram" ||
            read.first == "Note") {
            continue;
        }
        if (read.first.empty() || read.second.empty() || !startsWith(read.rest, ":") ||
            (read.mark != "->>" && read.mark != "-->>")) {
            diagram.cannotRead(line);
            continue;
        }
        checkMessage(diagram, line, read, participants, tracePath, stretch, missing);
    }
    reportMissing(diagram, missing, declaredAt, participants);
}
