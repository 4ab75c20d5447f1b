#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

// The rights the goods documents are saved, reversed and corrected under,
// and how the engine asks for them: the current user's, read only, with
// no supervisor's authorisation and no denial message.
struct PermisosMercancia {
  static constexpr qint32 kAnularEntrada = 151;
  static constexpr qint32 kAnularSalida = 152;
  static constexpr qint32 kEntradaSinDocumento = 276;
  static constexpr qint32 kEntradaSinControl = 277;
  static constexpr qint32 kSalidaSinDocumento = 278;
  static constexpr qint32 kSalidaSinControl = 279;
  static constexpr qint32 kGuardarOrdenCompra = 302;
  static constexpr qint32 kValidarRecepcionWeb = 1604;

  static qint32 Anular(bool entrada) { return entrada ? kAnularEntrada : kAnularSalida; }
  static qint32 SinDocumento(bool entrada) { return entrada ? kEntradaSinDocumento : kSalidaSinDocumento; }
  static qint32 SinControl(bool entrada) { return entrada ? kEntradaSinControl : kSalidaSinControl; }

  using Verificar = std::function<bool(qint32 permiso)>;
  // The installed security's answer for the session's user.
  static Verificar DelUsuarioActual();
};
