#pragma once
#include <QString>
#include <QWidget>

#include <memory>

#include "clsDB.h"
#include "clsRecordset.h"
#include "tablas/OperacionesFichaTipo2.h"
#include "tablas/ui/IFichaTipo2.h"
#include "tablas/ui/PanelFichaTipo2.h"

// The part of the generic card a panel sees: the connection, the code on
// screen and the card's own load, save and delete (OperacionesFichaTipo2),
// whose outcome the test reads instead of the card's messages.
class FichaTipo2DePrueba : public QWidget, public IFichaTipo2 {
 public:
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
    clsRecordset rs;
    if (!operaciones().AbrirRegistro(rs, c, nuevo, false)) return false;
    codigo = c;
    nuevo_ = nuevo;
    panel_->Cargar(rs, nuevo);
    return true;
  }

  enum class Guardado { Guardado, NoValido, Fallido };
  Guardado guardar() {
    OperacionesFichaTipo2 o = operaciones();
    switch (o.Guardar(codigo, nuevo_)) {
      case OperacionesFichaTipo2::Resultado::Hecho:
        nuevo_ = false;
        return Guardado::Guardado;
      case OperacionesFichaTipo2::Resultado::Rehusado:
        return Guardado::NoValido;
      default:
        ultimoError = o.Error();
        return Guardado::Fallido;
    }
  }

  // After the card's own question; true when the record is gone.
  bool eliminar(const QString& c) {
    OperacionesFichaTipo2 o = operaciones();
    const bool eliminado = o.Eliminar(c) == OperacionesFichaTipo2::Resultado::Hecho;
    if (!eliminado) ultimoError = o.Error();
    return eliminado;
  }

  QString codigo;
  bool editable = true;
  QString ultimoError;

 private:
  OperacionesFichaTipo2 operaciones() {
    OperacionesFichaTipo2 o(db_, panel_->Configuracion(), *panel_, Caption());
    o.AvisarResultado(false);
    return o;
  }

  clsDB& db_;
  PanelFichaTipo2* panel_;
  bool nuevo_ = false;
};
