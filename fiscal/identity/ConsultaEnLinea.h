#pragma once
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

#include "identity/FormularioHTML.h"

class PaginaHTML;
class clsZelInternet;

// A look-up at a tax authority's page, as a browser would do it without
// running the page: ask for the page, send one form after another, each
// taken from the page the last one brought back (hidden fields and page
// states as they came, some fields set by the look-up), and read the
// answer page by the elements' ids. Each look-up has its own cookies and
// starts from the page again (a Retry too); a form is never followed to
// another site. The steps are reported as the window shows them. Each
// country gives its address, its forms and how its answer reads.
class ConsultaEnLinea : public QObject {
  Q_OBJECT

 public:
  // Steps of a look-up (the window's states).
  enum Paso {
    kConectando = 0,       // asking for the page
    kErrorConexion = 1,    // a page could not be had or filled: Retry
    kConsultando = 2,      // the last form was sent
    kProcesando = 3,       // the answer came
    kRespuestaOK = 4,      // the answer was read
    kErrorRespuesta = 5,   // the answer lacked what makes one
  };

  ~ConsultaEnLinea() override;

  // Runs a whole look-up and returns the step it ended in: kRespuestaOK,
  // kErrorRespuesta or kErrorConexion. Blocks, letting events run (the
  // window's Cancel). The results are the answer's only after kRespuestaOK;
  // otherwise they stay empty.
  Paso Consultar();
  // Stops the exchange under way; the look-up ends in kErrorConexion.
  void Cancelar();

  // The registered name the answer gave (it may give none).
  QString RazonSocial() const { return razonSocial_; }

  // What the look-up does with each page it is given, so that a page may
  // also be read on its own: the form number `n` (from 0) to send from
  // `pagina`, found at `direccion`, as filled in; nothing when the page is
  // not the one expected.
  virtual std::optional<FormularioHTML> Formulario(int n, const PaginaHTML& pagina, const QUrl& direccion) const = 0;
  // The registered name an answer page gives (empty when none), keeping the
  // country's other results; nothing when the page is no answer.
  virtual std::optional<QString> LeerRespuesta(const PaginaHTML& respuesta) = 0;

 signals:
  void PasoCambiado(int paso);

 protected:
  // Where the page is: the setting that may name another site (of the form
  // of SitioSENIAT's), the site without one, and the page on it.
  ConsultaEnLinea(const QString& valorRegistro, const QString& servidorPorDefecto, const QString& ruta,
                  QObject* parent);

  // How many forms a look-up sends.
  virtual int Formularios() const = 0;
  // Forgets the country's own results as a look-up starts.
  virtual void OlvidarRespuesta() = 0;

  // Sets the field of the element `id` when the page has it (the element's
  // name, or its id when it has none).
  static void PonerSiExiste(const PaginaHTML& pagina, FormularioHTML& envio, const QString& id,
                            const QString& valor);

 private:
  Paso Ir(Paso p);

  const QString valorRegistro_;
  const QString servidorPorDefecto_;
  const QString ruta_;
  QString razonSocial_;
  bool cancelada_ = false;
  clsZelInternet* http_ = nullptr;  // the exchange under way, if any
};
