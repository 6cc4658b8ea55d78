// Plays a COBOL server program. It knows these programs:
//
//   ECHO    changes nothing
//   BUMP    adds 1 to the first byte of the first argument
//   LAST    is ECHO, after which the server ends
//   PAGE    answers a CGI request with a greeting
//
// With a file "raw.mode" in its directory it takes no calls. It pushes that file to its client, says
// "ready", and then echoes raw data.

#include "tests/remotecall/support/package.h"

namespace {

using support::Package;

void AnswerWebRequest(const Package& package, std::string profile) {
    std::string name = "who", value(20, '?'), greeting = "Hello   ";
    package.callWith("CGISetup", profile);
    package.callWith("IntCGIRead", name, value);
    package.callWith("IntCGIWrite", greeting, value);
    package.call("SvrRPCCGIReturn");
}

int ServeCalls(const Package& package) {
    std::string program(80, ' '), data(60000, ' '), information(328, ' ');
    auto* getRequest = package.entry<int(char*, char*, char*)>("GetRequest");
    auto* returnData = package.entry<int(char*)>("ReturnDataToClient");
    while (getRequest(program.data(), data.data(), information.data()) == 0) {
        if (program.starts_with(' ')) return EXIT_SUCCESS;
        if (program.starts_with("LAST")) return returnData(data.data());
        if (program.starts_with("BUMP")) ++data.front();

        if (program.starts_with("ECHO") || program.starts_with("BUMP")) {
            returnData(data.data());
        } else if (program.starts_with("PAGE")) {
            AnswerWebRequest(package, data.substr(0, std::stoi(information.substr(16, 8))));
        } else {
            package.call("ReturnCallError");
        }
    }
    return EXIT_FAILURE;
}

int ServeRawData(const Package& package) {
    package.copy("raw.mode", 'O', "pushed.txt", 'N', "client");
    package.call("SendDataToRPCClient", "ready", 5);
    while (const auto data = package.receiveRaw("GetDataFromRPCClient")) {
        package.call("SendDataToRPCClient", data->data(), data->size());
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** words) {
    const Package package;
    std::string argument;
    for (int i = 1; i < count; ++i) argument.append(words[i]).append(" ");
    if (package.callWith("SvrStartServer", argument) != 0) return EXIT_FAILURE;
    return support::FileExists("raw.mode") ? ServeRawData(package) : ServeCalls(package);
}
