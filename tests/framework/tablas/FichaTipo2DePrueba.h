/*
 * Hosts one panel in a plain window and acts as its card, so that a test can drive the panel
 * without the real form. The panel supplies the table, the key field and the save text; this class
 * runs the SQL, owns the transaction and keeps the code and the new-record flag that the panel
 * reads back through IFichaTipo2. A test calls cargar before guardar, which works on the code and
 * flag left there, while eliminar takes its own code.
 */
#pragma once
#include <QString>
#include <QWidget>

#include <memory>

#include "datos/clsDB.h"
#include "datos/clsRecordset.h"
#include "tablas/ui/IFichaTipo2.h"
#include "tablas/ui/PanelFichaTipo2.h"

// The part of the generic card a panel sees: the connection, the code on
// screen and the card's own steps of a load, a save and a delete, run as
// the card runs them (the save's row and side rows in one transaction,
// whose matched rows decide).
class FichaTipo2DePrueba : public QWidget, public IFichaTipo2 {
 public:
  // The panel becomes a Qt child of this window and is deleted with it, so it must come from new;
  // the connection is only referenced and must outlive the card.
  FichaTipo2DePrueba(clsDB& db, PanelFichaTipo2* panel) : db_(db), panel_(panel) {
    setWindowTitle(QStringLiteral("Ficha de prueba"));
    panel_->setParent(this);
    panel_->Preparar(*this);
    resize(700, 600);
  }

  clsDB& db() override { return db_; }
  QString Caption() const override { return windowTitle(); }
  QWidget* Ventana() override { return this; }
  qint32 Ficha() const override { return panel_->Configuracion().Ficha; }
  bool PermitirEdicion() const override { return editable; }
  bool Agregar() const override { return nuevo_; }
  bool CampoMostrar() const override { return true; }
  bool RegistroUnico() const override { return false; }
  QString CodigoActual() const override { return codigo; }
  void FocoPrimerCampo() override {}

  PanelFichaTipo2& panel() { return *panel_; }

  bool cargar(const QString& c, bool nuevo) {
    const ConfiguracionFichaTipo2 cfg = panel_->Configuracion();
    // A new record reads at most one arbitrary row, and an empty table is accepted; an existing
    // code must find its row.
    const QString sql = nuevo ? db_.Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT * FROM ") + cfg.Tabla)
                              : QStringLiteral("SELECT * FROM ") + cfg.Tabla + QStringLiteral(" WHERE ") +
                                    cfg.CampoClave + QStringLiteral("=") + db_.Sintaxis().Strg(c);
    clsRecordset rs;
    if (!db_.AbrirRs(rs, sql)) return false;
    if (!nuevo && rs.Eof()) return false;
    // Set before Cargar, so that a panel asking for CodigoActual or Agregar while it loads gets
    // the new values.
    codigo = c;
    nuevo_ = nuevo;
    panel_->Cargar(rs, nuevo);
    return true;
  }

  enum class Guardado { Guardado, NoValido, Fallido };
  Guardado guardar() {
    if (!panel_->Validar(nuevo_)) return Guardado::NoValido;
    if (!db_.vBeginTrans()) return Guardado::Fallido;
    const QString sql = panel_->TextoGuardar(codigo, nuevo_);
    qint32 filas = 0;
    QString error;
    // The order matters: an empty text runs nothing, and the side rows are written only once the
    // main row has matched.
    const bool ok = !sql.isEmpty() && db_.EjecutarSQL(sql, &filas, {.avisarError = false}) && filas > 0 &&
                    panel_->DespuesDeGuardar(codigo, nuevo_, error);
    if (!ok || !db_.vCommitTrans(false)) {
      db_.vRollBackTrans();
      // Only DespuesDeGuardar is handed this text, so it stays empty when the main row or the
      // commit failed.
      ultimoError = error;
      return Guardado::Fallido;
    }
    // Cleared only after the commit, so a failed new record is still new on the next try.
    nuevo_ = false;
    return Guardado::Guardado;
  }

  bool eliminar(const QString& c) {
    if (!panel_->PrepararEliminar(c)) return false;
    if (!db_.vBeginTrans()) return false;
    bool manejado = false, eliminado = false;
    QString error;
    bool ok = panel_->Eliminar(c, manejado, eliminado, error);
    // The generic delete runs only when the panel succeeded without taking the deletion over.
    if (ok && !manejado) {
      const ConfiguracionFichaTipo2 cfg = panel_->Configuracion();
      ok = db_.EjecutarSQL(QStringLiteral("DELETE FROM ") + cfg.Tabla + QStringLiteral(" WHERE ") + cfg.CampoClave +
                               QStringLiteral("=") + db_.Sintaxis().Strg(c),
                           nullptr, {.avisarError = false});
      eliminado = ok;
    }
    // A panel may succeed and still report nothing deleted; that too is rolled back and returns
    // false.
    if (!ok || !eliminado || !db_.vCommitTrans(false)) {
      db_.vRollBackTrans();
      ultimoError = error;
      return false;
    }
    return true;
  }

  QString codigo;
  bool editable = true;
  QString ultimoError;

 private:
  clsDB& db_;
  PanelFichaTipo2* panel_;
  bool nuevo_ = false;
};
