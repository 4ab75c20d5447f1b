/*
 * Feeds the paged review list with posted adjustments and runs it modally. The constructor reads
 * the first page through LeerPagina, so Elegir can test Error() before the dialog is shown; a
 * failed first read ends in a message box and 0.
 */
#include "DialogoRevisionAjustes.h"

#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"

namespace {

DialogoRevisionPaginada::Presentacion presentacion(int filasPagina) {
  DialogoRevisionPaginada::Presentacion p;
  p.nombre = QStringLiteral("DialogoRevisionAjustes");
  p.titulo = QStringLiteral("Ajustes de Inventario");
  p.filasPagina = filasPagina;
  return p;
}

}  // namespace

DialogoRevisionAjustes::DialogoRevisionAjustes(AjustesGuardados& guardados, int filasPagina, QWidget* padre)
    : DialogoRevisionPaginada(presentacion(filasPagina), padre), guardados_(guardados) {
  // Must run here, not in the base constructor: LeerPagina is virtual, and the base cannot reach
  // this override, nor guardados_, while it is being built.
  Empezar();
}

bool DialogoRevisionAjustes::LeerPagina(qint32 antesDe, int cuantas, QList<Fila>& filas, QString& error) {
  std::vector<AjustesGuardados::Fila> pagina;
  if (!guardados_.Pagina(antesDe, cuantas, pagina)) {
    error = guardados_.Motivo();
    return false;
  }
  // Adjustment 42 is listed as 00042; an invalid date leaves its cell blank.
  for (const AjustesGuardados::Fila& f : pagina)
    filas << Fila{f.idAjuste,
                  {Numero(f.idAjuste),
                   f.Fecha.isValid() ? FormatoValores::formatear(f.Fecha, QStringLiteral("dd-mmm-yy Hh:Nn")) : QString(),
                   f.RealizadoPor, f.Motivo}};
  return true;
}

qint32 DialogoRevisionAjustes::Elegir(AjustesGuardados& guardados, int filasPagina, QWidget* padre) {
  DialogoRevisionAjustes d(guardados, filasPagina, padre);
  if (!d.Error().isEmpty()) {
    ServicioMensajes::MsgBox(d.Error(), vb::Exclamation, d.windowTitle());
    return 0;
  }
  if (d.exec() != QDialog::Accepted) return 0;
  return d.Elegido();
}
