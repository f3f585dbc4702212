#pragma once

struct SessionContext;

// The small windows that rename the section buttons and set the review and the owner's name.
class NameWindowActions
{
public:
    explicit NameWindowActions(SessionContext &context) : m_context(context) {}

    void renameButton();
    void editReview();
    void editOwnerName();

private:
    SessionContext &m_context;
};
