#pragma once
#include "ordenes/EntornoClinicaServicios.h"

class QWidget;
class clsRenglonServicio;

// The order operations' prompts as the program's own dialogs (amounts,
// texts, pick lists, the line picker, a choice among options), over the
// order window that owns them.
class EntornoServiciosQt : public EntornoClinicaServicios {
 public:
  explicit EntornoServiciosQt(QWidget* dueno = nullptr);
  void Dueno(QWidget* dueno) { dueno_ = dueno; }
  QWidget* Dueno() const { return dueno_; }
  // The order window's lines, which the line picker shows.
  void Renglones(const clsRenglonServicio* renglones) { renglones_ = renglones; }

  // The shared text prompt; it has no cancel: an empty text counts as one.
  bool PedirDescripcion(const QString& titulo, QString& texto) override;
  bool PedirElementoLista(const QString& sql, const QString& titulo, const QString& mensaje, qint32& clave) override;
  bool SeleccionarRenglonServicio(const std::vector<qint32>& indices, qint32& elegido) override;
  // The shared amount prompt, the amount given proposed.
  bool PedirMonto(const QString& mensaje, Monto& monto) override;
  qint32 PromptOpciones(const QString& titulo, const QStringList& opciones, qint32 predeterminada) override;
  // The customer's notice in the program's mail window, over dueno, for the
  // user to review and send.
  void EnviarCorreo(const AvisoCorreoServicio& aviso) override;
  // The simplified order window, modal over dueno, on the program's
  // database.
  ResultadoServicioSimplificado AbrirServicioSimplificado(const QString& idCliente, const QString& idPaciente,
                                                          bool nuevo, qint32 idOrden, const QString& servidor,
                                                          QObject* dueno) override;

 private:
  QWidget* dueno_ = nullptr;
  const clsRenglonServicio* renglones_ = nullptr;
};
