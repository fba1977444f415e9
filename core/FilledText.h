#pragma once
// A text with places %1 to %9 filled in, for the logic's texts that a
// translation may word in another order ("%1（%2）", "%1 (%2)"). No Qt in here.

#include <string>
#include <vector>

// Each %N of format (N from 1 to 9) replaced by values[N - 1], once: a value
// that holds a % is not read again. A place without a value stays as it is.
std::string filled(const std::string& format, const std::vector<std::string>& values);
