#pragma once
#include <functional>
#include <memory>

#include "ServiciosVentanasModulosDelegados.h"

class QString;

// The windows of the ribbon's clinic group that are no record card: the
// appointments calendar (26198), and a patient's clinical history (26200),
// clinical record (26202) and dental chart (26204), each after the patient
// has been chosen. Installed over the module windows already there.
class VentanasModulosClinica : public ServiciosVentanasModulosDelegados {
 public:
  static constexpr qint32 kAgenda = 26198;
  static constexpr qint32 kHistorialClinico = 26200;
  static constexpr qint32 kFichaClinica = 26202;
  static constexpr qint32 kOdontograma = 26204;

  using ServiciosVentanasModulosDelegados::ServiciosVentanasModulosDelegados;
  void MostrarVentanaClinica(qint32 comando, QWidget* dueno) override;

  // How the patient is chosen (the customer's touch search, then the
  // history dialog for the patient); true with both keys.
  std::function<bool(QString& idCliente, QString& idPaciente, QWidget* dueno)> elegirPaciente;

  // Installs itself over the module windows in place (once: a second call
  // hands back the one there); returns the one installed.
  static std::shared_ptr<VentanasModulosClinica> Instalar();

  static QString TextoSinPacientes();

 private:
  bool paciente(QString& idCliente, QString& idPaciente, QWidget* dueno);

  std::shared_ptr<ServiciosVentanasModulos> anterior_;
};
