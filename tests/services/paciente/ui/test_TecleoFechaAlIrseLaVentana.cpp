// The typing rule of a patient's date box lives as the box's child and hears
// its last events as it goes, and those of the calendar it opens: nothing of
// the box is asked for once it is being destroyed.
#include <gtest/gtest.h>

#include "VentanaQueSeVa.h"
#include "clinica/ui/TecleoFecha.h"

namespace {

using Momento = VentanaQueSeVa::Momento;

TEST(TecleoFechaAlIrseLaVentana, NadaDeLaCajaSePideMientrasSeDestruye) {
  for (const bool calendario : {false, true}) {
    SCOPED_TRACE(calendario ? "con calendario" : "sin calendario");
    VentanaQueSeVa::Recorrer({
        {"fecha tecleada entera",
         [calendario](VentanaQueSeVa& v) -> std::function<void(Momento)> {
           v.fecha->setCalendarPopup(calendario);
           new TecleoFecha(v.fecha, [] { return QDate(2015, 6, 15); });
           return {};
         }},
    });
  }
}

}  // namespace
