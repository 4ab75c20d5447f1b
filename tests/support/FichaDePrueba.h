/*
 * The overridden hooks answer from the public configuration fields, and those that note their call
 * do so through anotar() into the Observado that obs points to. A test therefore sets the fields
 * and obs before handing the card to the code under test. Showing the card copies its state into
 * obs and queues a closing step, so the show ends only if an event loop runs.
 */
#pragma once
// A small record card for the tests: its records are a set of keys, a key
// in `conError` fails to read, and each member it is asked for is noted in
// `llamadas`. When shown it runs `alMostrar` and hides itself, as a card
// does when the user ends its show.
#include <QComboBox>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <optional>

#include "fichas/ui/FichaRegistro.h"

class FichaDePrueba : public FichaRegistro {
 public:
  explicit FichaDePrueba(QWidget* parent = nullptr) : FichaRegistro(parent) {
    setWindowTitle(QStringLiteral("Bancos"));
    auto* l = new QVBoxLayout(this);
    codigo_ = new QComboBox(this);
    codigo_->setObjectName(QStringLiteral("cmbCodigo"));
    codigo_->setEditable(true);
    // Without this, pressing Enter on a typed key would add it to the list, which should hold only
    // what LlenarCodigo put there.
    codigo_->setInsertPolicy(QComboBox::NoInsert);
    guardar_ = new QPushButton(QStringLiteral("Guardar"), this);
    barra_ = new QStatusBar(this);
    l->addWidget(codigo_);
    l->addWidget(guardar_);
    l->addWidget(barra_);
    // Everything is allowed at first; a test of a restricted card takes permissions away itself.
    PermisoOK(true);
    PermitirEdicion(true);
    PermitirAgregar(true);
    PermitirEliminar(true);
  }

  // --- Configuration.
  QSet<QString> registros{QStringLiteral("A1"), QStringLiteral("B2")};
  QSet<QString> conError{QStringLiteral("ERR")};
  // Keys that name another record's key (a document number opens its
  // customer's card): the card loads that record and hands its key back.
  QHash<QString, QString> reescritas;
  bool llenarCodigoOk = true;
  bool aceptaClaveAgregar = false;
  bool aceptaInfo = true;
  bool aceptaTouch = true;
  std::optional<QString> claveSecundaria;
  std::optional<QString> tabla, campoClave;
  bool tokAlTerminar = false;
  std::function<void(FichaDePrueba&)> alMostrar;

  // What happened, kept outside the card so it outlives it.
  struct Observado {
    QStringList llamadas;
    // The card raises destruidas in its destructor but never writes creadas or modoLite.
    int creadas = 0;
    int destruidas = 0;
    qint32 modoLite = -1;
    int vecesMostrada = 0;
    // Turns null if the parent is destroyed before the test looks at it.
    QPointer<QWidget> padreAlMostrar;
    bool dejarRegistroAlMostrar = false;
    bool codigoHabilitadoAlMostrar = true;
    QString codigoAlMostrar;
    QString seleccionAlMostrar;
    Qt::CursorShape cursorPadreAlMostrar = Qt::ArrowCursor;
    qreal opacidadPadreAlMostrar = 1.0;
    QString claveAgregarRecibida;
    QVariantList infos;
    QObject* transporte = nullptr;
    bool permitirEdicion = false, permitirAgregar = false, permitirEliminar = false;
    bool cerrarAlGuardar = false;
  };
  // Not owned, and written to by the destructor, so it must outlive the card. While null, nothing
  // is recorded.
  Observado* obs = nullptr;
  // Whose pointer and opacity to note when shown.
  QPointer<QWidget> padreVigilado;

  ~FichaDePrueba() override {
    if (obs) ++obs->destruidas;
  }

  bool LlenarCodigo() override {
    anotar() << QStringLiteral("LlenarCodigo");
    if (llenarCodigoOk) {
      codigo_->clear();
      // QSet has no fixed order, so the items' positions in the list can differ between runs.
      for (const QString& r : registros) codigo_->addItem(r);
    }
    return llenarCodigoOk;
  }
  // The call is noted with the key as asked for, before any rewriting. With reescritas mapping
  // "F9" to "A1", asking for "F9" notes "Local_LlenarForm:F9:0", hands "A1" back through a.id and
  // loads it.
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override {
    anotar() << QStringLiteral("Local_LlenarForm:%1:%2").arg(a.id).arg(a.vAgregar ? 1 : 0);
    // Tested before adding or loading, so a key in conError fails in both modes.
    if (conError.contains(a.id)) {
      a.ErrorAlAbrir = true;
      return false;
    }
    // Adding succeeds without looking in registros, even for a key that exists.
    if (a.vAgregar) {
      Agregar(true);
      CampoMostrar(true);
      return true;
    }
    Agregar(false);
    if (reescritas.contains(a.id)) a.id = reescritas.value(a.id);
    // Only this lookup ignores case and outer spaces: " a1 " finds "A1", though cargada keeps " a1
    // ". The keys in conError and reescritas must match exactly.
    const bool hay = registros.contains(a.id.toUpper().trimmed());
    CampoMostrar(hay);
    if (hay) cargada = a.id;
    return hay;
  }
  void local_MostrarCampos(bool m) override {
    anotar() << QStringLiteral("local_MostrarCampos:%1").arg(m ? 1 : 0);
    CampoMostrar(m);
  }
  void local_FocoPrimerCampo() override { anotar() << QStringLiteral("local_FocoPrimerCampo"); }
  void cmbCodigo_Validate(bool& Cancel) override {
    anotar() << QStringLiteral("cmbCodigo_Validate");
    if (validar) validar(Cancel);
  }
  void bGuardar_Click() override {
    anotar() << QStringLiteral("bGuardar_Click:%1").arg(RegistroUnico() ? 1 : 0);
    // Only a single-record card closes on saving; otherwise it stays open and the click is just
    // noted.
    if (RegistroUnico()) hide();
  }
  QComboBox* cmbCodigo() const override { return codigo_; }
  QAbstractButton* bGuardar() const override { return guardar_; }
  QStatusBar* StatusBar1() const override { return barra_; }
  std::optional<QString> vNombreTabla() const override { return tabla; }
  std::optional<QString> vNombreCC() const override { return campoClave; }

  bool local_InfoAdicional(const QVariant& v) override { return info(1, v); }
  bool local_InfoAdicional_02(const QVariant& v) override { return info(2, v); }
  bool local_InfoAdicional_03(const QVariant& v) override { return info(3, v); }
  bool local_SetTransporte(QObject* t) override {
    anotar() << QStringLiteral("local_SetTransporte");
    if (obs) obs->transporte = t;
    return true;
  }
  bool Local_EstablecerClaveAgregar(const QString& c) override {
    // A refusal returns before the note, so llamadas shows only accepted calls; ActivarTouch and
    // info() do the same.
    if (!aceptaClaveAgregar) return false;
    anotar() << QStringLiteral("Local_EstablecerClaveAgregar");
    if (obs) obs->claveAgregarRecibida = c;
    return true;
  }
  std::optional<QString> ClaveSecundariaDevuelta() override { return claveSecundaria; }
  bool EstablecerVentanaTopMost() override {
    anotar() << QStringLiteral("EstablecerVentanaTopMost");
    return true;
  }
  bool ActivarTouch() override {
    if (!aceptaTouch) return false;
    anotar() << QStringLiteral("ActivarTouch");
    return true;
  }

  std::function<void(bool&)> validar;
  QString cargada;

 protected:
  void showEvent(QShowEvent* e) override {
    // The base class goes first, so the values copied below include whatever it changes on
    // showing.
    FichaRegistro::showEvent(e);
    if (obs) {
      ++obs->vecesMostrada;
      obs->padreAlMostrar = parentWidget();
      obs->dejarRegistroAlMostrar = DejarRegistro();
      obs->codigoHabilitadoAlMostrar = codigo_->isEnabled();
      obs->codigoAlMostrar = codigo_->currentText();
      obs->seleccionAlMostrar = codigo_->lineEdit()->selectedText();
      obs->permitirEdicion = PermitirEdicion();
      obs->permitirAgregar = PermitirAgregar();
      obs->permitirEliminar = PermitirEliminar();
      obs->cerrarAlGuardar = CerrarAlGuardar();
      // When no widget is watched, or it is already gone, the arrow pointer and the opacity of 1.0
      // stay as defaults.
      if (QWidget* p = padreVigilado) {
        obs->cursorPadreAlMostrar = p->cursor().shape();
        obs->opacidadPadreAlMostrar = p->windowOpacity();
      }
    }
    // Runs from the event loop after the show is complete, so alMostrar acts on a visible card.
    // TOK is set before hide(), so code waiting for the card to close finds the result in place.
    // Having the card as context cancels the step if the card is destroyed first.
    QTimer::singleShot(0, this, [this] {
      if (alMostrar) alMostrar(*this);
      TOK(tokAlTerminar);
      hide();
    });
  }

 private:
  QStringList& anotar() {
    // Takes the notes of cards without obs, so callers need no null check.
    static QStringList nadie;
    return obs ? obs->llamadas : nadie;
  }
  bool info(int n, const QVariant& v) {
    if (!aceptaInfo) return false;
    // The number is always appended: local_InfoAdicional is noted as "local_InfoAdicional1" and
    // local_InfoAdicional_02 as "local_InfoAdicional2".
    anotar() << QStringLiteral("local_InfoAdicional%1").arg(n);
    if (obs) obs->infos << v;
    return true;
  }

  QComboBox* codigo_;
  QPushButton* guardar_;
  QStatusBar* barra_;
};
