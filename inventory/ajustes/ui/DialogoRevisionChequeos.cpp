/*
 * Feeds the paged review list with stored stock checks and runs it modally, its first page read
 * during construction. Elegir answers 0 both for a cancel and for a first page that could not be
 * read, and shows no message box for the latter.
 */
#include "ajustes/ui/DialogoRevisionChequeos.h"

namespace {

DialogoRevisionPaginada::Presentacion presentacion() {
  DialogoRevisionPaginada::Presentacion p;
  p.nombre = QStringLiteral("DialogoRevisionChequeos");
  p.titulo = QStringLiteral("Chequeos de inventario registrados");
  p.filasPagina = DialogoRevisionChequeos::kFilasPagina;
  // Giving widths also makes Empezar skip fitting the columns to their contents. Only three are
  // set, since the tree's header stretches the last section over the remaining width by default.
  p.anchos = {80, 140, 110};
  p.tamano = {640, 420};
  return p;
}

}  // namespace

DialogoRevisionChequeos::DialogoRevisionChequeos(ChequeosGuardados& guardados, QWidget* padre)
    : DialogoRevisionPaginada(presentacion(), padre), guardados_(guardados) {
  Empezar();
}

bool DialogoRevisionChequeos::LeerPagina(qint32 antesDe, int cuantas, QList<Fila>& filas, QString& error) {
  std::vector<ChequeosGuardados::Fila> pagina;
  if (!guardados_.Pagina(antesDe, cuantas, pagina)) {
    error = guardados_.Motivo();
    return false;
  }
  for (const ChequeosGuardados::Fila& f : pagina)
    filas << Fila{f.idChequeo,
                  {Numero(f.idChequeo), f.Fecha.toString(QStringLiteral("dd/MM/yyyy hh:mm")), f.RealizadoPor,
                   f.Motivo}};
  return true;
}

qint32 DialogoRevisionChequeos::Elegir(ChequeosGuardados& guardados, QWidget* padre) {
  DialogoRevisionChequeos d(guardados, padre);
  // A list that could not be read is not shown.
  if (!d.Error().isEmpty() && d.Filas() == 0) return 0;
  // With nothing stored the list says so and offers nothing to choose.
  if (d.exec() != QDialog::Accepted) return 0;
  return d.Elegido();
}
