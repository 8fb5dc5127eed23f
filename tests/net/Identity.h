#pragma once
// Several accounts in one test: each signs up through the client, and the store is switched
// between their identities before each request.
#include <string>

#include "state/C_DATA_MANAGER.h"

namespace net_client_test {

struct Identity {
    int num = 0;
    std::string uuid, backupId, name;

    static Identity current() {
        auto* dm = C_DATA_MANAGER::getInstance();
        return {dm->getUserNumber(), dm->getUUID(), dm->getBackupId(), dm->getUserName()};
    }
    void use() const {
        auto* dm = C_DATA_MANAGER::getInstance();
        dm->setUserNumber(num);
        dm->setUUID(uuid.c_str());
        dm->setBackupId(backupId.c_str());
        dm->setUserName(name.c_str());
    }
};

}  // namespace net_client_test
