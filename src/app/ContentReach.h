#pragma once

// Whether what is drawn answers where it is drawn: a button wherever it shows, a zone wherever it is marked.
namespace Zorvik {

class Content;

/// Logs an error for each button of the templates loaded so far that does not take a touch wherever it is drawn, each
/// zone whose trigger does not take all of its marking on the ground, and each marking that lies over the trigger of
/// another station. Each names the template and the object.
void CheckReach(const Content& content);

} // namespace Zorvik
