#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// A member's place in a Roster; the member keeps it.
struct Seat {
    int index = -1;
};

/// Members in the order they joined. Joining and leaving take constant time, and are safe while
/// the roster is being walked; those who join during a walk are met by the next one.
template <class T>
class Roster {
public:
    void join(T& member, Seat& seat) {
        if (seat.index >= 0)
            return;
        if (vacancies_ * 2 > entries_.size())
            closeRanks();
        seat.index = int(entries_.size());
        entries_.push_back({&member, &seat});
    }

    void leave(Seat& seat) {
        if (seat.index < 0)
            return;
        entries_[size_t(seat.index)] = {};
        seat.index = -1;
        ++vacancies_;
    }

    template <class Visit>
    void forEach(Visit&& visit) {
        if (vacancies_ * 4 > entries_.size())
            closeRanks();
        const Walk walk(walks_);
        for (size_t i = 0, count = entries_.size(); i < count; ++i)
            if (T* member = entries_[i].member)
                visit(*member);
    }

    size_t size() const { return entries_.size() - vacancies_; }

private:
    struct Entry {
        T* member = nullptr;
        Seat* seat = nullptr;
    };
    struct Walk {
        explicit Walk(int& walks) : walks(++walks) {}
        ~Walk() { --walks; }
        int& walks;
    };

    void closeRanks() {
        if (walks_ > 0)
            return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
        for (size_t i = 0; i < entries_.size(); ++i)
            entries_[i].seat->index = int(i);
        vacancies_ = 0;
    }

    std::vector<Entry> entries_;
    size_t vacancies_ = 0;
    int walks_ = 0;
};

} // namespace engine
