// DATA, READ and RESTORE: the DATA items chained through the command list,
// and each source file's own read position, so a library reads only its own
// items.
#include <cstring>

#include "builtins/builtins.h"
#include "handlers.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"

command *lastdata = nullptr;

namespace {

void link_data(command *cmd) {
    if (lastdata) lastdata->next_in_family = cmd;
    lastdata = cmd;
}

void out_of_data() { error(ERROR, "run out of data items"); }

// The first DATA command at or after cmd in the command list, NULL if none.
command *next_data_command(command *cmd) {
    while (cmd && cmd->type != cmd::DATA) cmd = cmd->next;
    return cmd;
}

}  // namespace

void create_dbldata(double value) {
    command *cmd = add_command(cmd::DATA, nullptr);
    cmd->item_kind() = 'd';
    cmd->value = value;
    link_data(cmd);
}

void create_strdata(const char *text) {
    command *cmd = add_command(cmd::DATA, nullptr);
    cmd->item_kind() = 's';
    cmd->payload = qs_from(text);
    link_data(cmd);
}

void create_readdata(int type) {
    command *cmd = add_command(cmd::READDATA, nullptr);
    cmd->item_kind() = type;
}

void create_restore(const char *label) {
    command *cmd = add_command(cmd::RESTORE, nullptr);
    cmd->payload = my_strdup(label ? label : "");
}

void readdata(command *cmd) {
    libfile *file = cmd->source;
    command *item = file ? file->read_position : nullptr;
    while (item && (item->type != cmd::DATA || item->source != file)) item = item->next_in_family;
    if (file) file->read_position = item;
    if (!item) {
        out_of_data();
        return;
    }
    if (item->item_kind() != cmd->item_kind()) {
        error(ERROR, "type of READ and DATA don't match");
        return;
    }
    if (item->item_kind() == 'd')
        push_number(item->value);
    else
        push_string(qs_ref(static_cast<qstring *>(item->payload)));
    file->read_position = item->next_in_family;
}

void restore(command *cmd) {
    libfile *file = cmd->source;
    if (!file) return;
    if (cmd->type == cmd::QRESTORE) {
        file->read_position = cmd->jump_cache;
        return;
    }
    const char *label = static_cast<const char *>(cmd->payload);
    command *position;
    if (label && *label) {
        position = search_label(label, slLABEL);
        if (!position) {
            std::snprintf(string, STRING_SIZE, "can't find label '%s'", strip(label));
            error(ERROR, string);
            return;
        }
    } else {
        position = file->first_data;
    }
    // A label or file start: the first DATA item from there on.
    position = lastdata ? next_data_command(position) : nullptr;
    file->read_position = position;
    cmd->jump_cache = position;
    cmd->type = cmd::QRESTORE;
}
