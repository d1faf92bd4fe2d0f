// A hostile host and a careless operator at one session. Every input is played twice, with the host's bytes whole and
// cut at random places, and both must come to the same.
//
// An input is a `Setup`, then the host's bytes as they travel. Among them, IAC and a code that is no telnet command
// stand for an `Action` of the operator, with one more byte as its argument. seeds.py writes inputs in this form.
#include "emulator/engine/link/telnet_codes.h"
#include "emulator/engine/session/files.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/transfer/actions.h"
#include "emulator/engine/transfer/outcome.h"
#include "emulator/engine/transfer/replies.h"
#include "emulator/engine/transfer/requests.h"
#include "tests/fuzz/drawing.h"
#include "tests/fuzz/harness.h"
#include "tests/support/engine/scratch_folder.h"
#include "tests/support/engine/terminal.h"

#include <bitset>
#include <random>

namespace {

using Bits = std::bitset<8>;

struct Setup {
    enum Option { Basic, Monochrome, NoNumericLock, Unnegotiated, Traced, PrintsToFile, PrintsToCommand };

    explicit Setup(FuzzInput& input) : model{next_byte(input)}, options{next_byte(input)}, variant{next_byte(input)} {}

    std::uint8_t model;
    Bits options;
    std::uint8_t variant;  ///< Chooses the font and the cuts.
};

/// The codes below `Type` press the key that the argument names, with the `KeyBit`s of the code.
enum class Action : std::uint8_t {
    Type = 0x10,
    Click,
    Hold,
    Release,
    StartTransfer,
    Abort,
    Cancel,
    BreakLink,
    ReplyTimePasses,
    Count
};
enum KeyBit { WithShift, WithCtrl, WithAlt, OtherBlock };
enum TransferBit { Puts, AsText, Appends, OnFullDisk };

constexpr std::size_t action_size = 3;

/// Room for the file that a GET replaces, and for a little of what it receives.
constexpr rlim_t full_disk_size = 3000;
constexpr std::array buttons{Button::Left, Button::Middle, Button::Right};
constexpr std::array applications{HostApplication::Tso, HostApplication::Cics, HostApplication::Cms};

// A usual one, one whose cells are those of a standard symbol, and the least.
constexpr std::array<FontMetrics, 3> fonts{{{10, 15, 5}, {9, 11, 3}, {1, 1, 0}}};
constexpr std::array<std::size_t, 5> longest_pieces{1, 2, 7, 40, 700};

/// All by which a host or an operator could tell two runs apart.
struct Outcome {
    Bytes replies;
    Bytes cells;
    std::vector<Attributes> attributes;
    int cursor = 0;
    std::bitset<status_message_count> messages;
    int prog = 0;
    std::vector<std::vector<DisplayObject>> picture;
    std::string transfer_status;
    std::optional<std::string> received_file;
};

profile profile_for(const Setup& setup)
{
    profile settings = test_profile(pick(models, setup.model).name);
    settings.extended = !setup.options[Setup::Basic];
    settings.monochrome = setup.options[Setup::Monochrome];
    settings.numlock = !setup.options[Setup::NoNumericLock];
    return settings;
}

void prepare_printer(lu* session, const Setup& setup)
{
    if (setup.options[Setup::PrintsToFile])
        session->prcb.file = scratch_path("print");
    if (setup.options[Setup::PrintsToCommand]) {
        session->prcb.command = "print";
        session->flags.print_to_file = false;
        platform.temporary_files[recorded_temporary_directory] = scratch_path("print");
        platform.command_processor = [](const std::string&) {};
    }
}

/// How many bytes of the host come before the operator's next action.
std::size_t host_share(FuzzInput input)
{
    for (std::size_t index = 0; index + action_size <= input.size(); ++index) {
        if (input[index] == telnet::iac && input[++index] < byte_of(Action::Count))
            return index - 1;
    }
    return input.size();
}

/// Counts the host's transfer requests as they travel, by its own reading of the telnet records, so that the replies
/// can be checked against them: a request gets at most one reply, and so does a pair of requests that share one.
class TransferRequests {
public:
    void travel(ByteSpan wire)
    {
        for (const std::uint8_t byte : wire)
            take(byte);
    }

    /// An upper bound on the replies, unless a record holds fields that hold further commands, which this doesn't read.
    /// The terminal answers a request once its field is whole, and a key that the operator presses meanwhile sends the
    /// answer at once: only at the end of a record are all the requests that it could answer counted.
    std::optional<std::size_t> most_replies() const
    {
        const bool between_records = record_.empty() && telnet_ == Telnet::Data;
        return can_tell_ && between_records ? std::optional{units_} : std::nullopt;
    }

private:
    enum class Telnet : std::uint8_t { Data, Command, Option, Negotiation, NegotiationCommand };

    void take(std::uint8_t byte)
    {
        switch (telnet_) {
        case Telnet::Data:
            if (byte == telnet::iac)
                telnet_ = Telnet::Command;
            else
                record_.push_back(byte);
            return;
        case Telnet::Command:
            telnet_ = Telnet::Data;
            if (byte == telnet::iac)
                record_.push_back(byte);
            else if (byte == telnet::eor)
                end_record();
            else if (byte == telnet::sb)
                telnet_ = Telnet::Negotiation;
            else if (byte >= telnet::will)
                telnet_ = Telnet::Option;
            return;
        case Telnet::Option:
            telnet_ = Telnet::Data;
            return;
        case Telnet::Negotiation:
            if (byte == telnet::iac)
                telnet_ = Telnet::NegotiationCommand;
            return;
        case Telnet::NegotiationCommand:
            telnet_ = byte == telnet::se ? Telnet::Data : Telnet::Negotiation;
            return;
        }
    }

    void end_record()
    {
        const Bytes record = std::exchange(record_, {});
        if (record.empty() || (record[0] != byte_of(Command::WriteStructuredField) &&
                               record[0] != byte_of(Command::LocalWriteStructuredField)))
            return;
        for (std::size_t at = 1; at + 3 <= record.size();) {
            const std::size_t length = make_word(record[at], record[at + 1]);
            if (length != 0 && length < 3)
                return;
            const std::size_t end = length == 0 ? record.size() : std::min(at + length, record.size());
            if (record[at + 2] == byte_of(FieldId::Outbound3270DS))
                can_tell_ = false;  // Outbound 3270 data, which may carry a structured field of its own.
            else if (record[at + 2] == byte_of(FieldId::FileTransfer) && end > at + 3)
                count(ByteSpan{record}.subspan(at + 3, end - at - 3));
            at = end;
        }
    }

    void count(ByteSpan request)
    {
        const auto is = [&](RequestType type) { return request[0] == byte_of(type); };
        const bool header = is(RequestType::Insert) && request.size() > 1 && request[1] == insert_header_subtype;
        const bool opens_pair = is(RequestType::SetCursor) || header;
        const bool closes_pair = is(RequestType::Get) || (is(RequestType::Insert) && !header);
        if (!std::exchange(first_of_pair_, false) || !closes_pair)
            ++units_;
        first_of_pair_ = opens_pair;
    }

    Telnet telnet_ = Telnet::Data;
    Bytes record_;
    std::size_t units_ = 0;
    bool first_of_pair_ = false;
    bool can_tell_ = true;
};

/// The terminal's transfer replies among what it has sent.
std::size_t transfer_replies(const Bytes& wire)
{
    std::size_t replies = 0;
    Bytes record;
    for (std::size_t index = 0; index < wire.size(); ++index) {
        if (wire[index] != telnet::iac || (index + 1 < wire.size() && wire[++index] == telnet::iac)) {
            record.push_back(wire[index]);
        }
        else if (wire[index] == telnet::eor) {
            replies += record.size() > 3 && record[0] == byte_of(Aid::StructuredField) &&
                       record[3] == byte_of(FieldId::FileTransfer);
            record.clear();
        }
    }
    return replies;
}

enum class Delivery : bool { Whole, Cut };

class Run {
public:
    Run(const Setup& setup, Delivery delivery)
        : terminal_{profile_for(setup), setup.options[Setup::Unnegotiated] ? Negotiation::NotYet : Negotiation::Done},
          delivery_{delivery}, random_{setup.variant}, longest_piece_{pick(longest_pieces, setup.variant)}
    {
        prepare_display(session_, pick(fonts, setup.variant));
        prepare_printer(session_, setup);
        if (setup.options[Setup::Traced] && delivery == Delivery::Whole)
            trace_mask = ~0u;
    }

    /// None when the session has closed: how far it got by then does depend on the cuts.
    std::optional<Outcome> play(FuzzInput input)
    {
        while (!input.empty() && !session_->closed) {
            take_turn(input);
            if (const Bytes sent = terminal_.wire(); !sent.empty()) {
                sent_ += sent;
                transfer_replies_ = transfer_replies(sent_);
            }
            check_state();
            if (delivery_ == Delivery::Whole)
                draw_text(session_);
        }
        if (session_->closed)
            return std::nullopt;

        Outcome reached = outcome();  // First, because drawing sets the attribute indicators.
        if (delivery_ == Delivery::Whole) {
            draw_status_line(session_);
            draw_picture(session_);
        }
        return reached;
    }

private:
    void take_turn(FuzzInput& input)
    {
        if (const std::size_t share = host_share(input)) {
            deliver(input.first(share));
            input = input.subspan(share);
            return;
        }
        next_byte(input);  // IAC
        const std::uint8_t code = next_byte(input);
        act(code, next_byte(input));
    }

    void deliver(ByteSpan wire)
    {
        requests_.travel(wire);
        while (!wire.empty()) {
            const std::size_t piece = delivery_ == Delivery::Cut ? 1 + random_() % longest_piece_ : wire.size();
            const ByteSpan arriving = wire.first(std::min(piece, wire.size()));
            terminal_.arrives(arriving);
            wire = wire.subspan(arriving.size());
        }
    }

    void act(std::uint8_t code, std::uint8_t argument)
    {
        switch (Action{code}) {
        case Action::Type:
            return terminal_.type(std::string(1, static_cast<char>(argument)));
        case Action::Click:
            return terminal_.click(pick(buttons, argument));
        case Action::Hold:
            return terminal_.hold(VirtualKey{argument});
        case Action::Release:
            return terminal_.release(VirtualKey{argument});
        case Action::StartTransfer:
            return start_transfer(argument);
        case Action::Abort:
            return ft_dialog_abort(session_);
        case Action::Cancel:
            return ft_dialog_cancel(session_);
        case Action::BreakLink:
            terminal_.connection().refuses_sends = true;
            return;
        case Action::ReplyTimePasses:
            return ft_check_reply_time(session_, std::chrono::steady_clock::now() + reply_time);
        default:
            return press(VirtualKey{argument}, code);
        }
    }

    void press(Key key, Bits how)
    {
        key.extended ^= how[OtherBlock];
        terminal_.press(key, {how[WithShift], how[WithCtrl], how[WithAlt]});
    }

    void start_transfer(Bits how)
    {
        static const std::string file_to_send = scratch_file("sent", std::string(max_block_data + 1, '\xFF'));
        if (!how[Puts] && received_path_.empty())
            received_path_ = scratch_file("received", "earlier");
        // From then on, for the rest of the input: a GET writes beside the file that it replaces, on the same disk.
        if (how[OnFullDisk] && !full_disk_)
            full_disk_.emplace(full_disk_size);

        TransferChoices choices;
        choices.direction = how[Puts] ? Direction::Put : Direction::Get;
        choices.file_type = how[AsText] ? FileType::Ascii : FileType::Binary;
        choices.position = how[Appends] ? FilePosition::Append : FilePosition::Overwrite;
        choices.host = pick(applications, how.to_ulong());
        choices.local_file = how[Puts] ? file_to_send : received_path_;
        choices.dataset = "USER.DATA";
        ft_start_transfer(session_, choices);
    }

    void check_state() const
    {
        require(big_pool.count + small_pool.count + out_queue.count == 2 * default_buffers_per_pool,
                "no buffer is lost");
        require(out_queue.count == 0 || (!session_->closed && !session_->telnet.tn_flags.at_record_start),
                "replies wait only for the end of a record");
        require(terminal_.cursor() >= 0 && terminal_.cursor() < session_->bufsize, "the cursor is on the screen");
        const std::optional<std::size_t> most = requests_.most_replies();
        require(!most || transfer_replies_ <= *most, "a transfer request gets one reply at most");
    }

    Outcome outcome()
    {
        session_->ftcb.transfer = {};  // Closes the local file.
        return {
            .replies = sent_ + terminal_.wire(),
            .cells = Bytes(session_->screen.begin(), session_->screen.begin() + session_->bufsize),
            .attributes = {session_->xattr.begin(), session_->xattr.begin() + session_->bufsize},
            .cursor = terminal_.cursor(),
            .messages = session_->slcb.messages,
            .prog = terminal_.prog(),
            .picture = session_->grcb.display_list.segments,
            .transfer_status = platform.transfer_status,
            .received_file = received_path_.empty() ? std::nullopt : read_whole_file(received_path_.c_str()),
        };
    }

    Terminal bystander_;  ///< Keeps the program going, so that it shows what a closing session leaves behind.
    Terminal terminal_;
    lu* const session_ = terminal_.session;
    Delivery delivery_;
    std::minstd_rand random_;
    std::size_t longest_piece_;
    std::string received_path_;
    std::optional<FileSizeLimit> full_disk_;
    Bytes sent_;
    std::size_t transfer_replies_ = 0;
    TransferRequests requests_;
};

void require_same(const Outcome& whole, const Outcome& cut)
{
    require(whole.replies == cut.replies, "cuts don't change the replies");
    require(whole.cells == cut.cells && whole.attributes == cut.attributes, "cuts don't change the screen");
    require(whole.cursor == cut.cursor, "cuts don't move the cursor");
    require(whole.messages == cut.messages && whole.prog == cut.prog, "cuts don't change the status line");
    require(whole.picture == cut.picture, "cuts don't change the picture");
    require(whole.transfer_status == cut.transfer_status && whole.received_file == cut.received_file,
            "cuts don't change a transfer");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input{data, size};
    const Setup setup{input};
    const std::optional<Outcome> whole = Run{setup, Delivery::Whole}.play(input);
    const std::optional<Outcome> cut = Run{setup, Delivery::Cut}.play(input);
    require(whole.has_value() == cut.has_value(), "cuts don't close the session");
    if (whole)
        require_same(*whole, *cut);
    return 0;
}
