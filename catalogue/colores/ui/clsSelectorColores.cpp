/*
 * Fills combo boxes from a colour list held in memory and turns the selection into SQL. The list
 * is read on the first fill or when a reload is asked for, and later fills reuse it. The dialog
 * button reloads it after a save, then selects the saved colour through the key held in the
 * entry's data.
 */
#include "colores/ui/clsSelectorColores.h"

#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QPixmap>

#include "colores/MarcadoColores.h"
#include "colores/ui/frmAgregarModificarColor.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"

namespace {

QIcon muestra(const QString& idColor) {
  QPixmap p(25, 14);
  p.fill(QColor(QLatin1Char('#') + idColor));
  return QIcon(p);
}

}  // namespace

// A failed read leaves the list empty and marked as not loaded, so the next fill tries again.
bool clsSelectorColores::LlenarColor() {
  cargado_ = false;
  colores_.clear();
  QList<ColorCatalogo> l;
  if (!AlmacenColores(db_).Leer(l)) return false;
  colores_ = l;
  cargado_ = true;
  return true;
}

// When the catalogue cannot be read, the combo keeps the entries it had. In both cases the first
// entry ends up selected.
void clsSelectorColores::LlenarComboBox(QComboBox* cmb, bool Recargar, bool NoObligatorio) {
  if (!cmb) return;
  if (Recargar || !cargado_) LlenarColor();
  if (cargado_) {
    cmb->clear();
    if (NoObligatorio) {
      cmb->addItem(MarcadoColores::kNoAplica(), QString());
      cmb->setItemData(cmb->count() - 1, MarcadoColores::TextoNoAplica(), kRolMarcado);
    }
    for (const ColorCatalogo& c : colores_) {
      cmb->addItem(muestra(c.idColor), c.Descripcion, c.idColor);
      // The entry just added is the last one, hence count less one.
      cmb->setItemData(cmb->count() - 1, MarcadoColores::TextoColor(c.idColor, c.Descripcion), kRolMarcado);
    }
  }
  if (cmb->count() > 0) cmb->setCurrentIndex(0);
}

bool clsSelectorColores::EstablecerColor(const QString& NuevoColor, QComboBox* cmb) {
  if (!cmb) return false;
  if (NuevoColor.isEmpty()) {
    if (cmb->count() > 0) cmb->setCurrentIndex(0);
    return true;
  }
  bool hay = false;
  for (int i = 0; i < cmb->count(); ++i) {
    if (cmb->itemData(i).toString() == NuevoColor) {
      cmb->setCurrentIndex(i);
      hay = true;
    }
  }
  return hay;
}

// With no combo or no selection the text is empty, the same as for the entry that does not apply.
QString clsSelectorColores::ValorSQL(QComboBox* cmb) const {
  const QString v = cmb && cmb->currentIndex() >= 0 ? cmb->currentData().toString() : QString();
  return db_.Sintaxis().Strg(v, true);
}

void clsSelectorColores::BotonModificarColor(QWidget* Padre, QComboBox* cmb, bool NoObligatorio) {
  if (cmb) cmb->setFocus(Qt::OtherFocusReason);
  frmAgregarModificarColor f(db_, Padre);
  f.exec();
  if (f.SeAcepto() && cmb) {
    // The reload is forced because the held list lacks the change. It also resets the selection to
    // the first entry, so the colour must be selected after it.
    LlenarComboBox(cmb, true, NoObligatorio);
    EstablecerColor(f.Color(), cmb);
  }
}
