#include "registro/ui/RevisionFicha.h"

#include <QWidget>

#include "busqueda/basVentanaBusqueda.h"
#include "mensajes/ServicioMensajes.h"
#include "registro/ui/frmRevisarFicha.h"
#include "seguridad/Seguridad.h"
#include "texto/TablaCadenas.h"
#include "ServiciosRegistroFichas.h"

const char* const RevisionFicha::kPatronColumnas = "alllllllll";

namespace {
constexpr int kCadenaErrorBusqueda = 35012;
}

bool RevisionFicha::RevisarFicha(qint32 Ficha, qint32 CantidadCamposClaves, bool SoloActivo, QWidget* Padre) {
  ServiciosRegistroFichas::BusquedaFicha b;
  b.ficha = Ficha;
  b.soloActivo = SoloActivo;
  b.patronColumnas = QString::fromLatin1(kPatronColumnas);
  const QString sql = Servicio<ServiciosRegistroFichas>()->CadenaBusquedaFicha(b);
  // A card without a look-up has nothing to list.
  if (sql.isEmpty()) return false;

  frmRevisarFicha ventana;
  ventana.Ficha(Ficha);
  ventana.CantidadCamposClaves(CantidadCamposClaves);
  // The keys lead the list's columns, out of sight: the first shows again
  // as the code.
  ventana.ColumnasOcultar(qMax(0, CantidadCamposClaves - 1));
  const auto avisar = [] {
    ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(kCadenaErrorBusqueda), vb::Exclamation,
                             Seguridad::NombreProducto());
  };
  if (!basVentanaBusqueda::AbrirConsultaBusqueda(ventana, sql, QStringLiteral("!-"))) {
    avisar();
    return false;
  }
  ventana.Mostrar(Padre);
  // A query that failed once under way closed the list before it listed
  // anything: it was not run.
  if (ventana.FalloAlAbrir()) {
    avisar();
    return false;
  }
  return true;
}
