/*
 * Frames two lines in the command set chosen by the logical name's option and writes them to the
 * port, but only once Listo() reports success; clearing is a frame of two blank lines, so it fails
 * with the same codes.
 */
#include "opos/VisorOPOS.h"

#include "opos/CodigosOPOS.h"
#include "perifericos/ComposicionVisor.h"

VisorOPOS::VisorOPOS(FabricaPuerto puertos)
    : ControlOPOS(1, QStringLiteral("Velmora OPOS LineDisplay"), std::move(puertos)) {}

int VisorOPOS::DisplayText(const QString& linea1, const QString& linea2) {
  if (const int r = Listo(); r != CodigosOPOS::kExito) return r;
  const int modo = Nombre().opcion.compare(QLatin1String("escpos"), Qt::CaseInsensitive) == 0
                       ? ComposicionVisor::kModoEscPos
                       : ComposicionVisor::kModoCD5220;
  return EscribirPuerto(ComposicionVisor::Trama(modo, linea1, linea2));
}

int VisorOPOS::ClearText() {
  const QString blanco(Columnas(), QLatin1Char(' '));
  return DisplayText(blanco, blanco);
}
