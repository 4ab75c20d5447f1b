/*
 * Asks for a date range and for a whole number with modal Qt dialogs placed over the active
 * window. In both methods the arguments come in as defaults and are overwritten only when the user
 * accepts, so a cancelled question leaves the caller's values as they were.
 */
#include "reportes/ui/DialogosReportesFiscalesQt.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>

#include <limits>

#include "mantenimiento/ServiciosMantenimiento.h"

bool DialogosReportesFiscalesQt::RangoFechas(const QString& titulo, QDate& desde, QDate& hasta) {
  // The dialog lives on the stack and owns the widgets created below, so they go with it on either
  // return.
  QDialog d(QApplication::activeWindow());
  d.setWindowTitle(titulo);
  auto* forma = new QFormLayout(&d);
  // An invalid date is replaced by today's.
  auto* eDesde = new QDateEdit(desde.isValid() ? desde : QDate::currentDate(), &d);
  auto* eHasta = new QDateEdit(hasta.isValid() ? hasta : QDate::currentDate(), &d);
  for (QDateEdit* e : {eDesde, eHasta}) {
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  }
  forma->addRow(QStringLiteral("Desde:"), eDesde);
  forma->addRow(QStringLiteral("Hasta:"), eHasta);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  forma->addRow(botones);
  QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  if (d.exec() != QDialog::Accepted) return false;
  desde = eDesde->date();
  hasta = eHasta->date();
  return true;
}

bool DialogosReportesFiscalesQt::NumeroEntero(const QString& texto, qint32& valor) {
  bool ok = false;
  // The limits are those of int, so the box itself refuses no value that valor can hold.
  const int n = QInputDialog::getInt(QApplication::activeWindow(), ServiciosMantenimiento::TituloMensajes(), texto,
                                     valor, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1, &ok);
  if (ok) valor = n;
  return ok;
}
