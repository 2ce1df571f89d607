#ifndef MESSAGE_CAP_H
#define MESSAGE_CAP_H

#include <QString>

// Lets only the first few problems of one read or write through, then one
// note that the rest are not shown, so that a damaged file cannot bring up
// box after box.
class message_cap
{
public:
    // The text to show for the next problem: the message itself, the note
    // once past the cap, then "" (nothing to show).
    QString next(const QString &message);

private:
    int m_count = 0;
};

#endif // MESSAGE_CAP_H
