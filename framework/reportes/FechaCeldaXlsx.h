#pragma once
#include <xlsxwriter.h>

#include <QDateTime>

// A moment as a workbook's date cell takes it (milliseconds kept).
inline lxw_datetime FechaCeldaXlsx(const QDateTime& d) {
  lxw_datetime r{};
  r.year = d.date().year();
  r.month = d.date().month();
  r.day = d.date().day();
  r.hour = d.time().hour();
  r.min = d.time().minute();
  r.sec = d.time().second() + d.time().msec() / 1000.0;
  return r;
}
