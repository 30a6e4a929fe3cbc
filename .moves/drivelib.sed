# Apply with sed -E (the last line, the namespace of the moved names, needs extended expressions).
s#tools/drive/printable\.h#tools/session_io/printable.h#g
s#tools/drive/json\.h#tools/session_io/json.h#g
s#tools/drive/command_line\.h#tools/session_io/command_line.h#g
s#tools/drive/script\.h#tools/session_io/script.h#g
s#tools/drive/node_fields\.h#tools/session_io/node_fields.h#g
s#tools/drive/library_path\.h#tools/session_io/library_path.h#g
s#tools/drive/claim_stdout\.h#tools/session_io/claim_stdout.h#g
s#tools/drive/stop_signal\.h#tools/session_io/stop_signal.h#g
s#tests/unit/game/drive_script_test\.cpp#tools/session_io/tests/script_test.cpp#g
s#\bdrive::(printable|utf8SequenceLength|JsonWriter|appendEscaped|ParsedCommandLine|isHelpOption|isOneOf|isValueAt|parseNumber|parseWindowPoints|parseSeed|parseEpoch|unknownOption|needsValue|badValue|Op|ValueType|Command|ParsedLine|parseLine|kMaxLineBytes|LineRead|readScriptLine|needsGame|beforeLaunchOnly|HostCallback|hostCallbacks|kNodeFields|isNodeField|kelpoLibraryPath|claimStdout|installStopHandlers|stopSignal|reraiseStopSignal|callExport|findByTag|topLayerOf)\b#session_io::\1#g
