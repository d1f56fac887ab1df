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
    // A name that starts with a parenthesis, which its arguments' does not end.
    const std::string unnamedNamespace = "(anonymous namespace)";
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string text = trimmed(lines[index]);
        // The call without the comment of its source line.
        const std::size_t comment = endsWith(text, "*/") ? text.rfind(" /* ") : std::string::npos;
        const std::string call = text.substr(0, comment);
        const std::size_t nameStart =
            startsWith(call, unnamedNamespace) ? unnamedNamespace.size() : 0;
        const std::size_t arguments = call.find('(', nameStart);
        if (startsWith(text, "#")) {
            continue;
        }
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
    } else if (!fs::is_regular_file(diagram.root / tracePath)) {
        diagram.fail(diagram.openedAt,
                     noSuch("path", tracePath, "", diagram.code.nearestPath(tracePath)));
    }
    return !tracePath.empty() && fs::is_regular_file(diagram.root / tracePath);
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

// The call must follow the last one matched, from the message's first participant to its second.
// The first call found starts the stretch, and the same function's next call from the same
// caller ends it.
void checkCall(const Diagram& diagram, const MarkdownLine& line, const std::string& tracePath,
               TraceStretch& stretch, const Message& message, const std::string& called) {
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
        return;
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
    if (elsewhere != callAt(stretch.end)) {
        failure += " (its line " + std::to_string(elsewhere->line) + " is " + elsewhere->callee +
                   " called from " + elsewhere->caller + ")";
    } else if (close) {
        failure += " (nearest: " + *close + ")";
    }
    diagram.fail(line.number, failure);
}

} // namespace

// Each message "A->>B: ..." is the calls it names, "name(", each made from A's functions to B's,
// in the trace's order, within one stretch of it. Returns ("-->>") and notes are no calls.
void checkSequenceDiagram(const Diagram& diagram, const std::string& tracePath) {
    if (!hasTrace(diagram, tracePath)) {
        return;
    }
    TraceStretch stretch{callsIn(diagram.root / tracePath)};
    stretch.end = stretch.calls.size();
    // Each alias, and what it stands for; none for one already reported.
    std::map<std::string, std::optional<Participant>> participants;
    for (const MarkdownLine& line : diagram.lines) {
        const std::string text = trimmed(line.text);
        const Statement read = statementOf(text);
        if (read.first == "participant" && read.mark.empty()) {
            participants[read.second] =
                participantIn(diagram, line, read, tracePath, stretch.calls);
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
        const auto from = participants.find(read.first);
        const auto target = participants.find(read.second);
        if (from == participants.end() || target == participants.end()) {
            diagram.fail(line.number, "no participant " +
                                          (from == participants.end() ? read.first : read.second));
        } else if (read.mark == "->>" && from->second && target->second) {
            const Message message{read.first, &*from->second, read.second, &*target->second};
            for (const std::string& called : callsNamedIn(read.rest.substr(1))) {
                checkCall(diagram, line, tracePath, stretch, message, called);
            }
        }
    }
}
