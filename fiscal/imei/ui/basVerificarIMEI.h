#pragma once
#include <QString>
#include <memory>

class ConsultaIMEI;
class QWidget;

// The IMEI check window as the program opens it: only with right 26162
// (another user may authorise), the IMEI handed in and read back, the
// verdict's Positivo and whether a query answered.
class basVerificarIMEI {
 public:
  // `consulta` null: the registry of the workstation's setting.
  static bool VerificarIMEI(QWidget* dueno, QString& IMEI, bool& Positivo,
                            std::shared_ptr<ConsultaIMEI> consulta = nullptr);
};
