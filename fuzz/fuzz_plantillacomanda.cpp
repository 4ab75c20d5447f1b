// A kitchen ticket's text template as an area's file holds it, composed
// for a ticket of two lines whose texts hold the fields' own braces: every
// line of the ticket appears for each template line that repeats the
// descriptions, a line break inside a description never splits the ticket
// line, and a template without fields comes out as it was.
// Under a million runs: each input is composed for a ticket of two lines and the ticket searched for every line.
#include <QDateTime>

#include <cstdlib>

#include "ApoyoFuzz.h"
#include "restaurante/ComandaCocina.h"
#include "restaurante/ImpresoraComandasCups.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString plantilla = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  ComandaCocina c;
  c.idComanda = 7;
  c.idVenta = 3;
  c.idAreaComanda = QStringLiteral("COCINA");
  c.Mesa = QStringLiteral("{MESA}1");
  c.Mesero = QStringLiteral("{COMANDA}");
  c.Creada = QDateTime(QDate(2026, 12, 31), QTime(21, 5));
  c.Renglones.push_back({1, QStringLiteral("P1"), QStringLiteral("PASTA {CANTIDAD}"), Monto(2)});
  c.Renglones.push_back({2, QStringLiteral("P2"), QStringLiteral("JUGO\r\nGRANDE"), Monto(1)});
  const QString texto = ImpresoraComandasCups::Componer(plantilla, c);
  // A template line that repeats the lines with their descriptions gives
  // each of them at least once.
  qint64 repetidas = 0;
  for (const QString& l : QString(plantilla).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
    if (l.contains(QStringLiteral("{DESCRIPCION}"))) ++repetidas;
  if (texto.count(QStringLiteral("PASTA")) < repetidas || texto.count(QStringLiteral("JUGO GRANDE")) < repetidas)
    std::abort();
  // A template without fields comes out as it was, less its carriage returns.
  if (!plantilla.contains(QLatin1Char('{')) && texto != QString(plantilla).remove(QLatin1Char('\r'))) std::abort();
  return 0;
}
