<!DOCTYPE PQXML>
<pqxml>
 <fileName>@AUDIO@</fileName>
 <looped>0</looped>
 <loopStart>0</loopStart>
 <loopEnd>0</loopEnd>
 <volume>99</volume>
 <currentTab>0</currentTab>
 <playbackPos>44100</playbackPos>
 <scrollButton>1</scrollButton>
 <toolsTab>
  <tempo>
   <mode>0</mode>
   <bpm>120</bpm>
   <knobValue>99</knobValue>
   <state>0</state>
  </tempo>
  <pitch>
   <semitones>0.13</semitones>
   <fineTune>63</fineTune>
   <knobValue>99</knobValue>
   <state>0</state>
   <interp>1</interp>
  </pitch>
  <sourceSep>
   <sepKnobValue>99</sepKnobValue>
   <widthKnobValue>34</widthKnobValue>
   <filterKnobValue>19</filterKnobValue>
   <hilo>1</hilo>
   <azimuthValue>50</azimuthValue>
   <solo>1</solo>
   <state>0</state>
  </sourceSep>
 </toolsTab>
 <chordsTab>
  <openClosed>0</openClosed>
  <neckType>0</neckType>
  <capo>0</capo>
  <openContainerPos>0</openContainerPos>
  <powerContainerPos>0</powerContainerPos>
  <finderChord>0</finderChord>
 </chordsTab>
 <riffsTab>
  <powerButton>0</powerButton>
  <currentRiff>0</currentRiff>
  <beatOffset>49</beatOffset>
  <riff id="0">
   <riffLength>0</riffLength>
   <riffLengthMax>0</riffLengthMax>
   <step id="0">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="1">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="2">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="3">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="4">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="5">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="6">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="7">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="8">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="9">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="10">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="11">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="12">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="13">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="14">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="15">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
  </riff>
  <riff id="1">
   <riffLength>0</riffLength>
   <riffLengthMax>0</riffLengthMax>
   <step id="0">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="1">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="2">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="3">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="4">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="5">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="6">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="7">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="8">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="9">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="10">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="11">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="12">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="13">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="14">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="15">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
  </riff>
  <riff id="2">
   <riffLength>0</riffLength>
   <riffLengthMax>0</riffLengthMax>
   <step id="0">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="1">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="2">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="3">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="4">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="5">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="6">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="7">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="8">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="9">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="10">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="11">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="12">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="13">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="14">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="15">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
  </riff>
  <riff id="3">
   <riffLength>0</riffLength>
   <riffLengthMax>0</riffLengthMax>
   <step id="0">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="1">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="2">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="3">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="4">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="5">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="6">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="7">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="8">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="9">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="10">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="11">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="12">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="13">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="14">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="15">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
  </riff>
  <riff id="4">
   <riffLength>0</riffLength>
   <riffLengthMax>0</riffLengthMax>
   <step id="0">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="1">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="2">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="3">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="4">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="5">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="6">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="7">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="8">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="9">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="10">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="11">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="12">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="13">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="14">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="15">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
  </riff>
  <riff id="5">
   <riffLength>0</riffLength>
   <riffLengthMax>0</riffLengthMax>
   <step id="0">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="1">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="2">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="3">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="4">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="5">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="6">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="7">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="8">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="9">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="10">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="11">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="12">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="13">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="14">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
   <step id="15">
    <beat>0</beat>
    <state>0</state>
    <startSample>0</startSample>
    <endSample>0</endSample>
    <semitone>0</semitone>
    <interp>1</interp>
   </step>
  </riff>
  <song>
   <songLength>0</songLength>
   <songLengthMax>0</songLengthMax>
   <step id="0">-1</step>
   <step id="1">-1</step>
   <step id="2">-1</step>
   <step id="3">-1</step>
   <step id="4">-1</step>
   <step id="5">-1</step>
   <step id="6">-1</step>
   <step id="7">-1</step>
   <step id="8">-1</step>
   <step id="9">-1</step>
   <step id="10">-1</step>
   <step id="11">-1</step>
   <step id="12">-1</step>
   <step id="13">-1</step>
   <step id="14">-1</step>
   <step id="15">-1</step>
  </song>
 </riffsTab>
 <plot>
  <zoomCentrePos>0</zoomCentrePos>
  <zoomFactor>0.1296</zoomFactor>
 </plot>
</pqxml>
