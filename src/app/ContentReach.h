#pragma once

// Whether what is drawn answers where it is drawn: a button wherever it shows, a zone wherever it is marked.
namespace Zorvik {

class Content;

/// Logs an error for each button of the templates loaded so far that does not take a touch wherever it is drawn, each
/// zone whose trigger the farmer does not meet wherever its marking on the ground has him stand, each marking that lies
/// over the trigger of another station, and each place that the guidance rings with more ground than works. Each names
/// the file and line, or the template, and the object.
void CheckReach(Content& content);

} // namespace Zorvik
