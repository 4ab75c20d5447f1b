#include "ILectorHuellas.h"

#include <QHash>

QString ILectorHuellas::GetQualityString(int qualityID) {
  QString texto;
  switch (qualityID) {
    case kCalidadMala:
      texto = QStringLiteral("Bad quality");
      break;
    case kCalidadMedia:
      texto = QStringLiteral("Medium quality");
      break;
    case kCalidadAlta:
      texto = QStringLiteral("High quality");
      break;
    default:
      texto = QStringLiteral("Unknown quality");
      break;
  }
  return texto + QStringLiteral(" (value: ") + QString::number(qualityID) + QStringLiteral(").");
}

QString ILectorHuellas::GetErrorMessage(int errorID) {
  static const QHash<int, QString> textos = {
      {-1, QStringLiteral("No se pudo inicializar el componente lector de Huellas")},
      {-2, QStringLiteral("The GrFingerX Library is not initialized")},
      {-5, QStringLiteral("The parameter has a null value")},
      {-6, QStringLiteral("Failed to create a GDI object")},
      {-7, QStringLiteral("Failed to create a context. Could not allocate memory")},
      {-8, QStringLiteral("One or more parameters are out of bounds")},
      {-107, QStringLiteral("This function cannot be called at this time")},
      {-108, QStringLiteral("Template Extraction failed")},
      {-109, QStringLiteral("Image is too large or too short")},
      {-110, QStringLiteral("Image has a too low or too high resolution")},
      {-111, QStringLiteral("The Context could not be created")},
      {-112, QStringLiteral("The Context does not exist")},
      {-201, QStringLiteral("Error while connecting to sensor")},
      {-202, QStringLiteral("Error while capturing from sensor")},
      {-203, QStringLiteral("Error while stopping capturing from sensor")},
      {-204, QStringLiteral("The idSensor is invalid")},
      {-205, QStringLiteral("The sensor is not capturing")},
      {-206, QStringLiteral("The file hase an unknown extension")},
      {-207, QStringLiteral("The filename is invalid")},
      {-208, QStringLiteral("The file type is invalid")},
      {-209, QStringLiteral("The sensor raised an error")},
      {-996, QStringLiteral("No recordset provided to perform the action on")},
      {-997, QStringLiteral("No image available to extract template from")},
      {-998, QStringLiteral("Invalid or no Template")},
      {-999, QStringLiteral("Exception occurred")},
  };
  const QString texto = textos.value(errorID, QStringLiteral("Unknown Error"));
  return texto + QStringLiteral(" (Error: ") + QString::number(errorID) + QStringLiteral(").");
}

QString ILectorHuellas::TextoReintento(int reintento) {
  switch (reintento) {
    case eReintentoCorto:
      return QStringLiteral("Favor intente de nuevo presionando un poco mas fuerte");
    case eReintentoCentrar:
      return QStringLiteral("Favor intente de nuevo colocando el dedo en el centro");
    case eReintentoRetirar:
      return QStringLiteral("Favor retire el dedo del lector");
    default:
      return QStringLiteral("Lectura incorrecta, favor intente de nuevo colocando el dedo en el centro");
  }
}
