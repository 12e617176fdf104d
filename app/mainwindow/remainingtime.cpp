/*
 * Keeps the sampling state for time estimates: reset stores the total, clear empties the samples,
 * update zeroes hours, minutes and seconds and returns false, and estimateSeconds returns zero.
 */
#include "app/mainwindow/remainingtime.h"

CRemainingTimeEstimator::CRemainingTimeEstimator(uint64_t capacity)
    : capacity(capacity)
{
}

void CRemainingTimeEstimator::reset(uint64_t total)
{
    totalBytes = total;
}

void CRemainingTimeEstimator::clear()
{
    samples.clear();
}

bool CRemainingTimeEstimator::update(uint64_t, int &hours, int &minutes, int &seconds)
{
    hours = minutes = seconds = 0;
    return false;
}

double CRemainingTimeEstimator::estimateSeconds(uint64_t)
{
    return 0.0;
}
