#pragma once
#include <QObject>
#include <QString>

class clsZelInternet;

// The look-up of a Panamanian id on the DGI's RUC check-digit page, as a
// browser would do it without running the page: ask for the page, send its
// first form with the person type ("N" or "J"), then send the form of the
// next page with the id's parts, and read the registered name and the id
// back by the elements' ids. Each look-up has its own cookies and starts
// from the page again (a Retry too). Steps as ConsultaNITColombia's.
class ConsultaRUCPanama : public QObject {
  Q_OBJECT

 public:
  enum Paso {
    kConectando = 0,
    kErrorConexion = 1,
    kConsultando = 2,
    kProcesando = 3,
    kRespuestaOK = 4,
    kErrorRespuesta = 5,
  };

  static const QString kValorRegistro;       // "SitioDGI"
  static const QString kServidorPorDefecto;  // the DGI's public host
  static const QString kRuta;                // the check-digit page

  explicit ConsultaRUCPanama(QObject* parent = nullptr);
  ~ConsultaRUCPanama() override;

  // The id's parts (province, letter code or roll, folio, entry) and
  // whether it is a person's cédula; starts nothing.
  void EstablecerParametros(const QString& provincia, const QString& letraORollo, const QString& folio,
                            const QString& asiento, bool personaNatural);
  // A whole look-up: kRespuestaOK only when the page gave both a name and
  // the id; the name is kept only then.
  Paso Consultar();
  void Cancelar();

  QString RazonSocial() const { return razonSocial_; }
  QString IdentificadorObtenido() const { return identificador_; }

 signals:
  void PasoCambiado(int paso);

 private:
  Paso Ir(Paso p);

  QString provincia_;
  QString letraORollo_;
  QString folio_;
  QString asiento_;
  bool natural_ = false;
  QString razonSocial_;
  QString identificador_;
  bool cancelada_ = false;
  clsZelInternet* http_ = nullptr;
};
