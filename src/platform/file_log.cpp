/*
 * Writes every line to the file, and once the beginning is full also keeps the latest ones in
 * memory, to put back after the middle is cut out.
 */
#include "platform/file_log.h"

#include <iostream>
#include <utility>

namespace ambrelo {

FileLog::FileLog(std::filesystem::path path, Limits limits) : path_(std::move(path)), limits_(limits), file_(path_) {}

void FileLog::write(std::string_view line) {
    const bool is_error = line.starts_with("ERROR");
    if (is_error) std::cerr << line << '\n';
    file_ << line << '\n';
    size_ += line.size() + 1;
    if (!beginning_end_ && size_ > limits_.beginning) beginning_end_ = size_;
    if (beginning_end_ && size_ > *beginning_end_) {
        latest_.emplace_back(line);
        latest_size_ += line.size() + 1;
        // The oldest line goes only if enough stays without it: of 40-byte lines with a limit of
        // 100, three remain.
        while (latest_size_ - latest_.front().size() - 1 >= limits_.latest) {
            latest_size_ -= latest_.front().size() + 1;
            latest_.pop_front();
            ++left_out_;
        }
        if (size_ - *beginning_end_ > 2 * limits_.latest) drop_the_middle();
    }
    if (const std::time_t now = std::time(nullptr); std::exchange(flushed_at_, now) != now || is_error) file_.flush();
}

void FileLog::drop_the_middle() {
    // Closed first, so that buffered lines reach the file before the cut; then reopened to append,
    // for opening it plainly would empty it.
    file_.close();
    std::error_code error;
    std::filesystem::resize_file(path_, *beginning_end_, error);
    file_.open(path_, std::ios::app);
    const std::string gap = fmt::format("... {} lines left out ...", left_out_);
    file_ << gap << '\n';
    for (const std::string& line : latest_) file_ << line << '\n';
    size_ = *beginning_end_ + gap.size() + 1 + latest_size_;
}

}  // namespace ambrelo
